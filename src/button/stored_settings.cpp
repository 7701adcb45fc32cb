// SkinButton's creation values and its stored settings: the keys, read
// defaults and write defaults under which a form keeps the control.
#include <limits>

#include "button/skin_button.h"
#include "button/skin_button_about.h"
#include "button/stored_font.h"
#include "button/trapped.h"
#include "platform/system_colors.h"

namespace qsc {

namespace {

// Colours are kept in the bag as 32-bit integers.
int32_t StoredColor(Color color) { return static_cast<int32_t>(color); }

int16_t ReadShort(const PropertyBag& bag, const QString& key, int16_t defaultValue) {
    const int32_t value = bag.ReadLong(key, defaultValue);
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw BagTypeError(key);
    return static_cast<int16_t>(value);
}

Color ReadColor(const PropertyBag& bag, const QString& key, Color defaultValue) {
    return static_cast<Color>(bag.ReadLong(key, StoredColor(defaultValue)));
}

}  // namespace

void SkinButton::InitProperties() {
    RunTrapped([&] {
        props_.Style = 0;
        props_.Caption = ContainerName();
        props_.IconSize = 16;
        props_.Icon = Picture();
        state_.CaptionFormat = 0x11;  // word break, centred
        props_.Enabled = true;
        props_.ShowFocus = false;
        props_.UseCustomColors = false;
        props_.BackColor = TranslateOleColor(0x8000000F);
        props_.HighlightColor = TranslateOleColor(0x8000000D);
        props_.FontColor = TranslateOleColor(0x80000012);
        props_.FontHighlightColor = TranslateOleColor(0x80000012);
        props_.ToolTipType = 1;
        props_.CaptionAlign = 0;
        props_.IconAlign = 1;
        state_.Margin = 4;
        state_.AboutPanelStyle = AboutPanelWindow().WindowStyle();
    });
}

void SkinButton::ReadProperties(const PropertyBag& bag) {
    // A setting that cannot be read ends the reading; later keys keep
    // their values and the closing layout does not run.
    RunTrapped([&] {
        state_.PaintState = paint_state::Normal;
        props_.Icon = bag.ReadPicture(QStringLiteral("Icon"), StoredPicture{}).picture;
        props_.Style = bag.ReadLong(QStringLiteral("Style"), 3);
        props_.Caption = bag.ReadText(QStringLiteral("Caption"), QStringLiteral("SkinButton"));
        props_.IconSize = ReadShort(bag, QStringLiteral("IconSize"), 16);
        props_.CaptionAlign = bag.ReadLong(QStringLiteral("CaptionAlign"), 0);
        props_.IconAlign = bag.ReadLong(QStringLiteral("IconAlign"), 1);
        props_.NonThemeStyle = bag.ReadLong(QStringLiteral("iNonThemeStyle"), 5);
        props_.Enabled = bag.ReadBoolean(QStringLiteral("Enabled"), true);
        setEnabled(props_.Enabled);  // the surface takes no input while disabled
        props_.ShowFocus = bag.ReadBoolean(QStringLiteral("ShowFocus"), false);
        props_.UseCustomColors = bag.ReadBoolean(QStringLiteral("USeCustomColors"), false);
        props_.BackColor = ReadColor(bag, QStringLiteral("BackColor"), GetSysColor(COLOR_BTNFACE));
        props_.HighlightColor =
            ReadColor(bag, QStringLiteral("HighlightColor"), GetSysColor(COLOR_HIGHLIGHT));
        props_.FontColor = ReadColor(bag, QStringLiteral("FontColor"), GetSysColor(COLOR_BTNTEXT));
        props_.FontHighlightColor =
            ReadColor(bag, QStringLiteral("FontHighlightColor"), GetSysColor(COLOR_BTNTEXT));
        // The container's text first (the field, still empty, as default),
        // then the field itself.
        SetContainerToolTipText(bag.ReadText(QStringLiteral("ToolTipText"), props_.ToolTipText));
        props_.ToolTipText = bag.ReadText(QStringLiteral("ToolTipText"), QString());
        props_.ToolTipTitle = bag.ReadText(QStringLiteral("Tooltiptitle"), QString());
        props_.ToolTipIcon = bag.ReadLong(QStringLiteral("ToolTipIcon"), 0);
        props_.ToolTipType = bag.ReadLong(QStringLiteral("ToolTipType"), 1);
        // Cross-wise on purpose: stored forms rely on these defaults.
        props_.ToolTipBackColor =
            ReadColor(bag, QStringLiteral("ttBackColor"), GetSysColor(COLOR_INFOTEXT));
        props_.ToolTipForeColor =
            ReadColor(bag, QStringLiteral("ttForeColor"), GetSysColor(COLOR_INFOBK));
        SetWidgetFont(ToQFont(bag.ReadFont(QStringLiteral("Font"), ToStoredFont(font()))));
        props_.ButtonType = bag.ReadLong(QStringLiteral("ButtonType"), 0);
        props_.Value = bag.ReadBoolean(QStringLiteral("Value"), false);
        props_.UseMaskColor = bag.ReadBoolean(QStringLiteral("UseMaskColor"), false);
        props_.MaskColor = ReadColor(bag, QStringLiteral("MaskColor"), 0x00C0C0C0);
        const int16_t pointer = ReadShort(bag, QStringLiteral("MousePointer"), 0);
        mouse_pointer_ = pointer;
        ApplyMousePointer();
        props_.RoundedBordersByTheme =
            bag.ReadBoolean(QStringLiteral("RoundedBordersByTheme"), true);
        props_.RightToLeft = bag.ReadLong(QStringLiteral("bRTLText"), 0);
        UpdateAccessKeys();
        Layout();
    });
}

void SkinButton::WriteProperties(PropertyBag& bag) {
    // The keys after a failing one stay unstored.
    RunTrapped([&] {
        bag.WriteProperty(QStringLiteral("Icon"), StoredPicture{props_.Icon});
        bag.WriteProperty(QStringLiteral("Style"), props_.Style, 3);
        bag.WriteProperty(QStringLiteral("Caption"), props_.Caption, QString());
        bag.WriteProperty(QStringLiteral("IconSize"), int32_t{props_.IconSize}, 16);
        bag.WriteProperty(QStringLiteral("CaptionAlign"), props_.CaptionAlign, 0);
        bag.WriteProperty(QStringLiteral("IconAlign"), props_.IconAlign, 1);
        bag.WriteProperty(QStringLiteral("iNonThemeStyle"), props_.NonThemeStyle, 5);
        bag.WriteProperty(QStringLiteral("Enabled"), StoredBoolean(props_.Enabled),
                          StoredBoolean(true));
        bag.WriteProperty(QStringLiteral("ShowFocus"), StoredBoolean(props_.ShowFocus),
                          StoredBoolean(false));
        bag.WriteProperty(QStringLiteral("USeCustomColors"), StoredBoolean(props_.UseCustomColors),
                          StoredBoolean(false));
        bag.WriteProperty(QStringLiteral("BackColor"), StoredColor(props_.BackColor),
                          StoredColor(GetSysColor(COLOR_BTNFACE)));
        bag.WriteProperty(QStringLiteral("HighlightColor"), StoredColor(props_.HighlightColor),
                          StoredColor(GetSysColor(COLOR_HIGHLIGHT)));
        bag.WriteProperty(QStringLiteral("FontColor"), StoredColor(props_.FontColor),
                          StoredColor(GetSysColor(COLOR_BTNTEXT)));
        bag.WriteProperty(QStringLiteral("FontHighlightColor"),
                          StoredColor(props_.FontHighlightColor),
                          StoredColor(GetSysColor(COLOR_BTNTEXT)));
        bag.WriteProperty(QStringLiteral("ToolTipText"), props_.ToolTipText,
                          ContainerToolTipText());
        bag.WriteProperty(QStringLiteral("Tooltiptitle"), props_.ToolTipTitle);
        bag.WriteProperty(QStringLiteral("ToolTipIcon"), props_.ToolTipIcon);
        bag.WriteProperty(QStringLiteral("ToolTipType"), props_.ToolTipType);
        bag.WriteProperty(QStringLiteral("ttBackColor"), StoredColor(props_.ToolTipBackColor),
                          StoredColor(GetSysColor(COLOR_INFOTEXT)));
        bag.WriteProperty(QStringLiteral("ttForeColor"), StoredColor(props_.ToolTipForeColor),
                          StoredColor(GetSysColor(COLOR_INFOBK)));
        bag.WriteProperty(QStringLiteral("Font"), ToStoredFont(font()));
        bag.WriteProperty(QStringLiteral("ButtonType"), props_.ButtonType, 0);
        bag.WriteProperty(QStringLiteral("Value"), StoredBoolean(props_.Value),
                          StoredBoolean(false));
        bag.WriteProperty(QStringLiteral("UseMaskColor"), StoredBoolean(props_.UseMaskColor),
                          StoredBoolean(false));
        bag.WriteProperty(QStringLiteral("MaskColor"), StoredColor(props_.MaskColor),
                          StoredColor(0x00C0C0C0));
        bag.WriteProperty(QStringLiteral("MousePointer"), int32_t{mouse_pointer_}, 0);
        bag.WriteProperty(QStringLiteral("RoundedBordersByTheme"),
                          StoredBoolean(props_.RoundedBordersByTheme), StoredBoolean(true));
        bag.WriteProperty(QStringLiteral("bRTLText"), props_.RightToLeft, 0);
    });
}

}  // namespace qsc
