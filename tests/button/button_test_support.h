#pragma once
// Shared set-up of the button tests: a system colour table with distinct,
// known colours (restored afterwards), and a control that records its
// notices, layouts and repaints in order.
#include <QString>

#include <set>
#include <string>
#include <vector>

#include "button/skin_button.h"
#include "platform/system_colors.h"

namespace qsc::testing {

// Known colours, each different from every other one used by the painters.
inline constexpr Color kFace = 0x00C8D0D4;
inline constexpr Color kHighlight = 0x006A240A;
inline constexpr Color kShadow = 0x00808080;
inline constexpr Color kWindow = 0x00FFFFFF;
inline constexpr Color kLight3D = 0x00E0E0E0;
inline constexpr Color kButtonHighlight = 0x00F8F8F8;
inline constexpr Color kDarkShadow = 0x00404040;
inline constexpr Color kButtonText = 0x00000000;
inline constexpr Color kInfoText = 0x00102030;
inline constexpr Color kInfoBack = 0x00E1FFFF;

// Overrides the system colours for the lifetime of the object.
class KnownSystemColors {
public:
    KnownSystemColors() {
        auto& table = SystemColors::Instance();
        table.Override(COLOR_BTNFACE, kFace);
        table.Override(COLOR_HIGHLIGHT, kHighlight);
        table.Override(COLOR_BTNSHADOW, kShadow);
        table.Override(COLOR_WINDOW, kWindow);
        table.Override(COLOR_3DLIGHT, kLight3D);
        table.Override(COLOR_BTNHIGHLIGHT, kButtonHighlight);
        table.Override(COLOR_3DDKSHADOW, kDarkShadow);
        table.Override(COLOR_BTNTEXT, kButtonText);
        table.Override(COLOR_INFOTEXT, kInfoText);
        table.Override(COLOR_INFOBK, kInfoBack);
    }
    ~KnownSystemColors() { SystemColors::Instance().ClearOverrides(); }
    KnownSystemColors(const KnownSystemColors&) = delete;
    KnownSystemColors& operator=(const KnownSystemColors&) = delete;
};

// A control that records "notice <name>", "layout" and "repaint" in order.
// Its layout is only recorded (not run), so a setter's own sequence shows.
class RecordingButton : public SkinButton {
public:
    RecordingButton() : SkinButton(ToBeLoaded{}) {
        connect(this, &SkinButton::propertyChanged,
                [this](const QString& name) { calls.push_back("notice " + name.toStdString()); });
    }
    void Refresh() override {
        calls.push_back("repaint");
        SkinButton::Refresh();
    }
    void Layout() override { calls.push_back("layout"); }

    std::vector<std::string> calls;
};

// The keys of a bag, as stored.
inline std::set<QString> KeysOf(const PropertyBag& bag) {
    std::set<QString> keys;
    for (const auto& [key, value] : bag.Entries()) keys.insert(key);
    return keys;
}

// A control as the designer places it: Name "SkinButton1", InitProperties,
// in the designer (not user mode), where stored forms are written.
inline void MakeNew(SkinButton& button) {
    button.setObjectName(QStringLiteral("SkinButton1"));
    button.SetAmbientUserMode(false);
    button.InitProperties();
}

}  // namespace qsc::testing
