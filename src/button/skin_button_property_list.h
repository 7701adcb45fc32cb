#pragma once
// SkinButton's public properties that Qt's property system carries, once:
// the C++ type and the name. The getter has the name, the setter is Set
// followed by it (Caption / SetCaption). The list makes the Q_PROPERTY
// declarations (so setProperty("Caption", "Go") works and Qt Designer shows
// them); the names are the control's public contract and its stored keys'
// spelling in the documentation. Version is read-only and declared apart;
// Icon (a picture that may be absent) is set through SetIcon only.
#define QSC_SKINBUTTON_PROPERTIES(X)   \
    X(int32_t, Style)                  \
    X(QString, Caption)                \
    X(int32_t, IconAlign)              \
    X(int16_t, IconSize)               \
    X(int32_t, CaptionAlign)           \
    X(int32_t, NonThemeStyle)          \
    X(bool, Enabled)                   \
    X(bool, ShowFocus)                 \
    X(bool, UseCustomColors)           \
    X(uint32_t, BackColor)             \
    X(uint32_t, HighlightColor)        \
    X(uint32_t, FontColor)             \
    X(uint32_t, FontHighlightColor)    \
    X(QString, ToolTipText)            \
    X(QString, ToolTipTitle)           \
    X(int32_t, ToolTipIcon)            \
    X(int32_t, ToolTipType)            \
    X(uint32_t, ToolTipBackColor)      \
    X(uint32_t, ToolTipForeColor)      \
    X(QFont, Font)                     \
    X(int32_t, ButtonType)             \
    X(int16_t, MousePointer)           \
    X(bool, Value)                     \
    X(uint32_t, MaskColor)             \
    X(bool, UseMaskColor)              \
    X(bool, RoundedBordersByTheme)     \
    X(bool, RightToLeft)

// One Q_PROPERTY of the list.
#define QSC_SKINBUTTON_Q_PROPERTY(type, name) Q_PROPERTY(type name READ name WRITE Set##name)
