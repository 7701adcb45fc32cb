#pragma once
// SkinButton's public properties, declared once, in the order a form reads
// and writes them. Each row: the C++ type, the name, the stored key, how it
// is stored, the name the property-changed notice gives, what the setter
// does after storing the value, the default a reading takes when the key is
// missing, and the default a writing leaves out (Always: written whatever
// the value).
//
// The getter has the name, the setter is Set followed by it (Caption /
// SetCaption). The list makes the Q_PROPERTY declarations (so
// setProperty("Caption", "Go") works and Qt Designer shows them), the
// setters (skin_button.cpp), the stored settings (stored_settings.cpp) and
// skinbutton-render's property parsing. Version is read-only and declared
// apart; Icon (a picture that may be absent) comes first in a form, before
// this list, and is set through SetIcon only.
//
// How a value is stored: Long (32-bit), Short (16-bit, kept as 32), Boolean
// (-1 or 0), Colour (0x00BBGGRR or a system colour, as 32-bit), Text;
// BooleanReadSpecial and TextReadSpecial are written as Boolean and Text but
// their reading does more, and Special does more both ways
// (stored_settings.cpp says what).
//
// What a setter does after storing: Repaint (the notice, then a repaint),
// Relayout (the notice, a layout, a repaint), or Own (the setter is written
// out in skin_button.cpp, because it does more or in another order).
//
// Some keys and notices are spelt as stored forms and their containers
// spell them ("USeCustomColors", "TooltipTitle").
#define QSC_SKINBUTTON_PROPERTIES(X)                                                                               \
    X(int32_t, Style, "Style", Long, "Style", Own, 3, 3)                                                           \
    X(QString, Caption, "Caption", Text, "Caption", Own, QStringLiteral("SkinButton"), QString())                  \
    X(int16_t, IconSize, "IconSize", Short, "IconSize", Relayout, 16, 16)                                          \
    X(int32_t, CaptionAlign, "CaptionAlign", Long, "CaptionAlign", Relayout, 0, 0)                                 \
    X(int32_t, IconAlign, "IconAlign", Long, "IconAlign", Relayout, 1, 1)                                          \
    X(int32_t, NonThemeStyle, "iNonThemeStyle", Long, "NonThemeStyle", Relayout, 5, 5)                             \
    X(bool, Enabled, "Enabled", BooleanReadSpecial, "Enabled", Own, true, true)                                    \
    X(bool, ShowFocus, "ShowFocus", Boolean, "ShowFocus", Repaint, false, false)                                   \
    X(bool, UseCustomColors, "USeCustomColors", Boolean, "UseCustomColors", Repaint, false, false)                 \
    X(uint32_t, BackColor, "BackColor", Colour, "BackColor", Repaint, GetSysColor(COLOR_BTNFACE),                  \
      GetSysColor(COLOR_BTNFACE))                                                                                  \
    X(uint32_t, HighlightColor, "HighlightColor", Colour, "HighlightColor", Repaint, GetSysColor(COLOR_HIGHLIGHT), \
      GetSysColor(COLOR_HIGHLIGHT))                                                                                \
    X(uint32_t, FontColor, "FontColor", Colour, "FontColor", Repaint, GetSysColor(COLOR_BTNTEXT),                  \
      GetSysColor(COLOR_BTNTEXT))                                                                                  \
    X(uint32_t, FontHighlightColor, "FontHighlightColor", Colour, "FontHighlightColor", Repaint,                   \
      GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNTEXT))                                                      \
    X(QString, ToolTipText, "ToolTipText", TextReadSpecial, "ToolTipText", Own, QString(), ContainerToolTipText()) \
    X(QString, ToolTipTitle, "Tooltiptitle", Text, "TooltipTitle", Repaint, QString(), Always{})                   \
    X(int32_t, ToolTipIcon, "ToolTipIcon", Long, "TooltipIcon", Repaint, 0, Always{})                              \
    X(int32_t, ToolTipType, "ToolTipType", Long, "ToolTipType", Repaint, 1, Always{})                              \
    /* Cross-wise on purpose: stored forms rely on these defaults. */                                              \
    X(uint32_t, ToolTipBackColor, "ttBackColor", Colour, "ToolTipBackColor", Repaint, GetSysColor(COLOR_INFOTEXT), \
      GetSysColor(COLOR_INFOTEXT))                                                                                 \
    X(uint32_t, ToolTipForeColor, "ttForeColor", Colour, "ToolTipForeColor", Repaint, GetSysColor(COLOR_INFOBK),   \
      GetSysColor(COLOR_INFOBK))                                                                                   \
    X(QFont, Font, "Font", Special, "Font", Own, ToStoredFont(font()), Always{})                                   \
    X(int32_t, ButtonType, "ButtonType", Long, "ButtonType", Repaint, 0, 0)                                        \
    X(bool, Value, "Value", Boolean, "Value", Own, false, false)                                                   \
    X(bool, UseMaskColor, "UseMaskColor", Boolean, "UseMaskColor", Repaint, false, false)                          \
    X(uint32_t, MaskColor, "MaskColor", Colour, "MaskColor", Repaint, 0x00C0C0C0, 0x00C0C0C0)                      \
    X(int16_t, MousePointer, "MousePointer", Special, "MousePointer", Own, 0, 0)                                   \
    X(bool, RoundedBordersByTheme, "RoundedBordersByTheme", Boolean, "RoundedBordersByTheme", Repaint, true, true) \
    X(bool, RightToLeft, "bRTLText", Long, "bRTLText", Relayout, 0, 0)

// One Q_PROPERTY of the list.
#define QSC_SKINBUTTON_Q_PROPERTY(type, name, key, stored, notice, followUp, readDefault, writeDefault) \
    Q_PROPERTY(type name READ name WRITE Set##name)

// The name each property's change notice gives (qsc::property_notice::Caption).
#define QSC_SKINBUTTON_NOTICE_NAME(type, name, key, stored, notice, followUp, readDefault, writeDefault) \
    inline constexpr char name[] = notice;
namespace qsc::property_notice {
QSC_SKINBUTTON_PROPERTIES(QSC_SKINBUTTON_NOTICE_NAME)
}  // namespace qsc::property_notice
