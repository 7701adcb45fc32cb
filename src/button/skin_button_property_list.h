#pragma once
// SkinButton's public properties, declared once, in the order a form reads
// and writes them. Each row: the C++ type, the name, the stored key, how it
// is stored, the default a reading takes when the key is missing, and the
// default a writing leaves out (Always: written whatever the value).
//
// The getter has the name, the setter is Set followed by it (Caption /
// SetCaption). The list makes the Q_PROPERTY declarations (so
// setProperty("Caption", "Go") works and Qt Designer shows them), the stored
// settings (stored_settings.cpp) and skinbutton-render's property parsing.
// Version is read-only and declared apart; Icon (a picture that may be
// absent) comes first in a form, before this list, and is set through
// SetIcon only.
//
// How a value is stored: Long (32-bit), Short (16-bit, kept as 32), Boolean
// (-1 or 0), Colour (0x00BBGGRR or a system colour, as 32-bit), Text;
// BooleanReadSpecial and TextReadSpecial are written as Boolean and Text but
// their reading does more, and Special does more both ways
// (stored_settings.cpp says what).
// Some keys are spelt as stored forms spell them ("USeCustomColors").
#define QSC_SKINBUTTON_PROPERTIES(X)                                                                      \
    X(int32_t, Style, "Style", Long, 3, 3)                                                                \
    X(QString, Caption, "Caption", Text, QStringLiteral("SkinButton"), QString())                         \
    X(int16_t, IconSize, "IconSize", Short, 16, 16)                                                       \
    X(int32_t, CaptionAlign, "CaptionAlign", Long, 0, 0)                                                  \
    X(int32_t, IconAlign, "IconAlign", Long, 1, 1)                                                        \
    X(int32_t, NonThemeStyle, "iNonThemeStyle", Long, 5, 5)                                               \
    X(bool, Enabled, "Enabled", BooleanReadSpecial, true, true)                                           \
    X(bool, ShowFocus, "ShowFocus", Boolean, false, false)                                                \
    X(bool, UseCustomColors, "USeCustomColors", Boolean, false, false)                                    \
    X(uint32_t, BackColor, "BackColor", Colour, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE))   \
    X(uint32_t, HighlightColor, "HighlightColor", Colour, GetSysColor(COLOR_HIGHLIGHT),                   \
      GetSysColor(COLOR_HIGHLIGHT))                                                                       \
    X(uint32_t, FontColor, "FontColor", Colour, GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNTEXT))   \
    X(uint32_t, FontHighlightColor, "FontHighlightColor", Colour, GetSysColor(COLOR_BTNTEXT),             \
      GetSysColor(COLOR_BTNTEXT))                                                                         \
    X(QString, ToolTipText, "ToolTipText", TextReadSpecial, QString(), ContainerToolTipText())             \
    X(QString, ToolTipTitle, "Tooltiptitle", Text, QString(), Always{})                                   \
    X(int32_t, ToolTipIcon, "ToolTipIcon", Long, 0, Always{})                                             \
    X(int32_t, ToolTipType, "ToolTipType", Long, 1, Always{})                                             \
    /* Cross-wise on purpose: stored forms rely on these defaults. */                                     \
    X(uint32_t, ToolTipBackColor, "ttBackColor", Colour, GetSysColor(COLOR_INFOTEXT),                     \
      GetSysColor(COLOR_INFOTEXT))                                                                        \
    X(uint32_t, ToolTipForeColor, "ttForeColor", Colour, GetSysColor(COLOR_INFOBK),                       \
      GetSysColor(COLOR_INFOBK))                                                                          \
    X(QFont, Font, "Font", Special, ToStoredFont(font()), Always{})                                       \
    X(int32_t, ButtonType, "ButtonType", Long, 0, 0)                                                      \
    X(bool, Value, "Value", Boolean, false, false)                                                        \
    X(bool, UseMaskColor, "UseMaskColor", Boolean, false, false)                                          \
    X(uint32_t, MaskColor, "MaskColor", Colour, 0x00C0C0C0, 0x00C0C0C0)                                   \
    X(int16_t, MousePointer, "MousePointer", Special, 0, 0)                                               \
    X(bool, RoundedBordersByTheme, "RoundedBordersByTheme", Boolean, true, true)                          \
    X(bool, RightToLeft, "bRTLText", Long, 0, 0)

// One Q_PROPERTY of the list.
#define QSC_SKINBUTTON_Q_PROPERTY(type, name, key, stored, readDefault, writeDefault) \
    Q_PROPERTY(type name READ name WRITE Set##name)
