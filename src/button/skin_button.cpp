#include "button/skin_button.h"

#include <QAccessible>
#include <QPainter>
#include <QPaintEvent>

#include "button/mouse_pointer.h"
#include "button/skin_button_accessible.h"
#include "button/trapped.h"

namespace qsc {

SkinButton::SkinButton(QWidget* parent) : QWidget(parent), surface_(0, 0, 0x00FFFFFF) {
    // Design values of the surface: white background, Verdana 8.25 pt regular.
    QFont designFont(QStringLiteral("Verdana"));
    designFont.setPointSizeF(8.25);
    SetWidgetFont(designFont);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The control takes the focus by Tab and by click.
    setFocusPolicy(Qt::StrongFocus);
    ConnectHoverSources();
    InstallSkinButtonAccessibility();
}

SkinButton::~SkinButton() = default;

// Every setter stores the value first, then runs its follow-ups in a fixed
// order (RunTrapped: a follow-up that fails ends the setter; the new value
// stays).

void SkinButton::NoticeAndRepaint(const QString& name) {
    RunTrapped([&] {
        Notice(name);
        Refresh();
    });
}

void SkinButton::NoticeLayoutAndRepaint(const QString& name) {
    RunTrapped([&] {
        Notice(name);
        Layout();
        Refresh();
    });
}

void SkinButton::SetStyle(int32_t style) {
    props_.Style = style;
    // The caption layout reads the margin of the latest paint, so the
    // second layout sees the new style's margin.
    RunTrapped([&] {
        Notice(QStringLiteral("Style"));
        Layout();
        Refresh();
        Layout();
        Refresh();
    });
}

void SkinButton::SetCaption(const QString& caption) {
    props_.Caption = caption;
    UpdateAccessKeys();
    NoticeLayoutAndRepaint(QStringLiteral("Caption"));
    if (QAccessible::isActive()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

void SkinButton::SetIcon(const std::optional<Picture>& icon) {
    props_.Icon = icon;
    NoticeLayoutAndRepaint(QStringLiteral("Icon"));
}

void SkinButton::SetIconAlign(int32_t iconAlign) {
    props_.IconAlign = iconAlign;
    NoticeLayoutAndRepaint(QStringLiteral("IconAlign"));
}

void SkinButton::SetIconSize(int16_t iconSize) {
    props_.IconSize = iconSize;
    NoticeLayoutAndRepaint(QStringLiteral("IconSize"));
}

void SkinButton::SetCaptionAlign(int32_t captionAlign) {
    props_.CaptionAlign = captionAlign;
    NoticeLayoutAndRepaint(QStringLiteral("CaptionAlign"));
}

void SkinButton::SetNonThemeStyle(int32_t nonThemeStyle) {
    props_.NonThemeStyle = nonThemeStyle;
    NoticeLayoutAndRepaint(QStringLiteral("NonThemeStyle"));
}

bool SkinButton::Enabled() {
    RunTrapped([&] { Refresh(); });
    return props_.Enabled;
}

void SkinButton::SetEnabled(bool enabled) {
    props_.Enabled = enabled;
    RunTrapped([&] {
        state_.PaintState = paint_state::Normal;
        Refresh();
        Notice(QStringLiteral("Enabled"));
        setEnabled(enabled);
    });
}

void SkinButton::SetShowFocus(bool showFocus) {
    props_.ShowFocus = showFocus;
    NoticeAndRepaint(QStringLiteral("ShowFocus"));
}

void SkinButton::SetUseCustomColors(bool useCustomColors) {
    props_.UseCustomColors = useCustomColors;
    NoticeAndRepaint(QStringLiteral("UseCustomColors"));
}

void SkinButton::SetBackColor(Color backColor) {
    props_.BackColor = backColor;
    NoticeAndRepaint(QStringLiteral("BackColor"));
}

void SkinButton::SetHighlightColor(Color highlightColor) {
    props_.HighlightColor = highlightColor;
    NoticeAndRepaint(QStringLiteral("HighlightColor"));
}

void SkinButton::SetFontColor(Color fontColor) {
    props_.FontColor = fontColor;
    NoticeAndRepaint(QStringLiteral("FontColor"));
}

void SkinButton::SetFontHighlightColor(Color fontHighlightColor) {
    props_.FontHighlightColor = fontHighlightColor;
    NoticeAndRepaint(QStringLiteral("FontHighlightColor"));
}

void SkinButton::SetToolTipText(const QString& text) {
    props_.ToolTipText = text;
    RunTrapped([&] {
        // With hover tracking the container's text is where the next tooltip
        // takes its text from (skin_button_tooltip.cpp), so it gets the new
        // text too, and a tooltip in use is made again with it (which hands
        // the text over and leaves the container's text empty). Without
        // tracking (in a designer) there is no hand-over: the text stays the
        // control's own and is stored with it.
        if (TracksHover()) {
            SetContainerToolTipText(text);
            if (state_.MouseInside) ShowTip();
        }
        Notice(QStringLiteral("ToolTipText"));
        Refresh();
    });
}

void SkinButton::SetToolTipTitle(const QString& title) {
    props_.ToolTipTitle = title;
    NoticeAndRepaint(QStringLiteral("TooltipTitle"));
}

void SkinButton::SetToolTipIcon(int32_t icon) {
    props_.ToolTipIcon = icon;
    NoticeAndRepaint(QStringLiteral("TooltipIcon"));
}

void SkinButton::SetToolTipType(int32_t type) {
    props_.ToolTipType = type;
    NoticeAndRepaint(QStringLiteral("ToolTipType"));
}

void SkinButton::SetToolTipBackColor(Color color) {
    props_.ToolTipBackColor = color;
    NoticeAndRepaint(QStringLiteral("ToolTipBackColor"));
}

void SkinButton::SetToolTipForeColor(Color color) {
    props_.ToolTipForeColor = color;
    NoticeAndRepaint(QStringLiteral("ToolTipForeColor"));
}

void SkinButton::SetFont(const QFont& font) {
    RunTrapped([&] {
        SetWidgetFont(font);
        Layout();
        Refresh();
        Notice(QStringLiteral("Font"));
    });
}

void SkinButton::SetButtonType(int32_t newType) {
    props_.ButtonType = newType;
    NoticeAndRepaint(QStringLiteral("ButtonType"));
}

void SkinButton::SetMousePointer(int16_t pointer) {
    RunTrapped([&] {
        mouse_pointer_ = pointer;
        ApplyMousePointer();
        Notice(QStringLiteral("MousePointer"));
    });
}

void SkinButton::SetValue(bool newValue) {
    props_.Value = newValue;
    NoticeAndRepaint(QStringLiteral("Value"));
    AnnounceValue();
}

void SkinButton::SetWidgetFont(const QFont& font) {
    ownFontChange_ = true;
    setFont(font);
    ownFontChange_ = false;
}

void SkinButton::SetMaskColor(Color newValue) {
    props_.MaskColor = newValue;
    NoticeAndRepaint(QStringLiteral("MaskColor"));
}

void SkinButton::SetUseMaskColor(bool newValue) {
    props_.UseMaskColor = newValue;
    NoticeAndRepaint(QStringLiteral("UseMaskColor"));
}

void SkinButton::SetRoundedBordersByTheme(bool newValue) {
    props_.RoundedBordersByTheme = newValue;
    NoticeAndRepaint(QStringLiteral("RoundedBordersByTheme"));
}

void SkinButton::SetRightToLeft(bool newValue) {
    props_.RightToLeft = StoredBoolean(newValue);
    NoticeLayoutAndRepaint(QStringLiteral("bRTLText"));
}

void SkinButton::ApplyMousePointer() {
    if (mouse_pointer_ == 0) {
        unsetCursor();
    } else {
        setCursor(CursorForMousePointer(mouse_pointer_));
    }
}

void SkinButton::paintEvent(QPaintEvent* event) {
    // The surface holds the finished face; the widget only shows it.
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), surface_.Image(), event->rect());
}

void SkinButton::resizeEvent(QResizeEvent*) { HandleResize(); }

}  // namespace qsc
