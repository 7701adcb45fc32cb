/*
 * Presents a SkinButton to Qt's accessibility layer. A factory, installed once, builds the
 * interface object when Qt asks for one. That object keeps no copy of the control's data: role,
 * text, state and actions are read from the button at each query, so a changed caption or kind
 * shows at the next one. Actions go back through the button's own keyboard press.
 */
#include "button/skin_button_accessible.h"

#include <QKeySequence>

#include "button/skin_button.h"

namespace qsc {

namespace {

// Null for another class name lets Qt go on looking for an interface elsewhere.
QAccessibleInterface* MakeSkinButtonAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("qsc::SkinButton")) return nullptr;
    auto* button = qobject_cast<SkinButton*>(object);
    return button != nullptr ? new SkinButtonAccessible(button) : nullptr;
}

bool IsCheckButton(const SkinButton& button) { return button.ButtonType() == 1; }

}  // namespace

// Scans left to right, taking pairs first: "A&&&B" gives '&' for the first two, drops the third
// and ends as "A&B".
QString SpokenCaption(const QString& caption) {
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" stands for one '&'; a single '&' only marks the access key.
        if (caption[i] == u'&') {
            // The bounds test comes first because a trailing '&' has no next character; it is
            // dropped.
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                spoken += u'&';
                ++i;
            }
            continue;
        }
        spoken += caption[i];
    }
    return spoken;
}

SkinButtonAccessible::SkinButtonAccessible(SkinButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAccessible::Role SkinButtonAccessible::role() const {
    return IsCheckButton(*Button()) ? QAccessible::CheckBox : QAccessible::Button;
}

// The cast holds because the constructor takes nothing but a SkinButton.
SkinButton* SkinButtonAccessible::Button() const { return static_cast<SkinButton*>(widget()); }

QString SkinButtonAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            return SpokenCaption(Button()->Caption());
        case QAccessible::Description:
            return Button()->ToolTipText();
        case QAccessible::Accelerator: {
            const QKeySequence key = QKeySequence::mnemonic(Button()->Caption());
            return key.isEmpty() ? QString() : key.toString(QKeySequence::NativeText);
        }
        default:
            return QAccessibleWidget::text(kind);
    }
}

QAccessible::State SkinButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const SkinButton& button = *Button();
    // A check button reports its setting through checked, so its pressed look is not passed on.
    state.pressed = button.State().PaintState == paint_state::Pressed && !IsCheckButton(button);
    if (IsCheckButton(button)) {
        state.checkable = true;
        state.checked = button.Value();
    }
    return state;
}

QStringList SkinButtonAccessible::actionNames() const {
    return {IsCheckButton(*Button()) ? toggleAction() : pressAction()};
}

void SkinButtonAccessible::doAction(const QString& action) {
    // PressFromKeyboard does not test the enabled flag itself, so a disabled control is turned
    // away here.
    if (!widget()->isEnabled()) return;
    if (action == pressAction() || action == toggleAction()) Button()->PressFromKeyboard();
}

QStringList SkinButtonAccessible::keyBindingsForAction(const QString& action) const {
    if (!actionNames().contains(action)) return {};
    const QKeySequence key = QKeySequence::mnemonic(Button()->Caption());
    if (key.isEmpty()) return {};
    return {key.toString(QKeySequence::NativeText)};
}

void InstallSkinButtonAccessibility() {
    // The initialiser runs on the first call only; later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(MakeSkinButtonAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace qsc
