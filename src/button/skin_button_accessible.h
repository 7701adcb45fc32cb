#pragma once
// What assistive technology sees of a SkinButton: a push button (a check box
// for the check-button kind) named by its caption without the access-key
// marker, with the press action and its pressed, checked, focused and
// disabled states.
#include <QAccessibleWidget>

namespace qsc {

class SkinButton;

class SkinButtonAccessible final : public QAccessibleWidget {
public:
    explicit SkinButtonAccessible(SkinButton* button);

    // Follows the kind, which the settings may change after creation.
    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    SkinButton* Button() const;
};

// Makes Qt's accessibility use SkinButtonAccessible for every SkinButton;
// called by the control itself, once is enough.
void InstallSkinButtonAccessibility();

// The caption as read aloud: "&Donate" is "Donate", "&&" is "&".
QString SpokenCaption(const QString& caption);

}  // namespace qsc
