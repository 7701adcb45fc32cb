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

void SkinButton::SetStyle(int32_t NewStyle) {
    props_.Style = NewStyle;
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

void SkinButton::SetCaption(const QString& NewCaption) {
    props_.Caption = NewCaption;
    UpdateAccessKeys();
    NoticeLayoutAndRepaint(QStringLiteral("Caption"));
    if (QAccessible::isActive()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

void SkinButton::SetIcon(const std::optional<Picture>& NewIcon) {
    props_.Icon = NewIcon;
    NoticeLayoutAndRepaint(QStringLiteral("Icon"));
}

void SkinButton::SetIconAlign(int32_t NewIconAlign) {
    props_.IconAlign = NewIconAlign;
    NoticeLayoutAndRepaint(QStringLiteral("IconAlign"));
}

void SkinButton::SetIconSize(int16_t NewIconSize) {
    props_.IconSize = NewIconSize;
    NoticeLayoutAndRepaint(QStringLiteral("IconSize"));
}

void SkinButton::SetCaptionAlign(int32_t NewCaptionAlign) {
    props_.CaptionAlign = NewCaptionAlign;
    NoticeLayoutAndRepaint(QStringLiteral("CaptionAlign"));
}

void SkinButton::SetNonThemeStyle(int32_t NewNonThemeStyle) {
    props_.NonThemeStyle = NewNonThemeStyle;
    NoticeLayoutAndRepaint(QStringLiteral("NonThemeStyle"));
}

bool SkinButton::Enabled() {
    RunTrapped([&] { Refresh(); });
    return props_.Enabled;
}

void SkinButton::SetEnabled(bool bEnabled) {
    props_.Enabled = bEnabled;
    RunTrapped([&] {
        state_.PaintState = paint_state::Normal;
        Refresh();
        Notice(QStringLiteral("Enabled"));
        setEnabled(bEnabled);
    });
}

void SkinButton::SetShowFocus(bool bShowFocus) {
    props_.ShowFocus = bShowFocus;
    NoticeAndRepaint(QStringLiteral("ShowFocus"));
}

void SkinButton::SetUseCustomColors(bool bUseCustomColors) {
    props_.UseCustomColors = bUseCustomColors;
    NoticeAndRepaint(QStringLiteral("UseCustomColors"));
}

void SkinButton::SetBackColor(Color lBackColor) {
    props_.BackColor = lBackColor;
    NoticeAndRepaint(QStringLiteral("BackColor"));
}

void SkinButton::SetHighlightColor(Color lHighlightColor) {
    props_.HighlightColor = lHighlightColor;
    NoticeAndRepaint(QStringLiteral("HighlightColor"));
}

void SkinButton::SetFontColor(Color lFontColor) {
    props_.FontColor = lFontColor;
    NoticeAndRepaint(QStringLiteral("FontColor"));
}

void SkinButton::SetFontHighlightColor(Color lFontHighlightColor) {
    props_.FontHighlightColor = lFontHighlightColor;
    NoticeAndRepaint(QStringLiteral("FontHighlightColor"));
}

void SkinButton::SetToolTipText(const QString& sToolTipText) {
    props_.ToolTipText = sToolTipText;
    RunTrapped([&] {
        // With hover tracking the container's text is where the next tooltip
        // takes its text from (skin_button_tooltip.cpp), so it gets the new
        // text too, and a tooltip in use is made again with it (which hands
        // the text over and leaves the container's text empty). Without
        // tracking (in a designer) there is no hand-over: the text stays the
        // control's own and is stored with it.
        if (TracksHover()) {
            SetContainerToolTipText(sToolTipText);
            if (state_.MouseInside) ShowTip();
        }
        Notice(QStringLiteral("ToolTipText"));
        Refresh();
    });
}

void SkinButton::SetToolTipTitle(const QString& sTooltipTitle) {
    props_.ToolTipTitle = sTooltipTitle;
    NoticeAndRepaint(QStringLiteral("TooltipTitle"));
}

void SkinButton::SetToolTipIcon(int32_t lTooltipIcon) {
    props_.ToolTipIcon = lTooltipIcon;
    NoticeAndRepaint(QStringLiteral("TooltipIcon"));
}

void SkinButton::SetToolTipType(int32_t lNewTTType) {
    props_.ToolTipType = lNewTTType;
    NoticeAndRepaint(QStringLiteral("ToolTipType"));
}

void SkinButton::SetToolTipBackColor(Color lToolTipBackColor) {
    props_.ToolTipBackColor = lToolTipBackColor;
    NoticeAndRepaint(QStringLiteral("ToolTipBackColor"));
}

void SkinButton::SetToolTipForeColor(Color lToolTipForeColor) {
    props_.ToolTipForeColor = lToolTipForeColor;
    NoticeAndRepaint(QStringLiteral("ToolTipForeColor"));
}

void SkinButton::SetFont(const QFont& NewFont) {
    RunTrapped([&] {
        SetWidgetFont(NewFont);
        Layout();
        Refresh();
        Notice(QStringLiteral("Font"));
    });
}

void SkinButton::SetButtonType(int32_t newType) {
    props_.ButtonType = newType;
    NoticeAndRepaint(QStringLiteral("ButtonType"));
}

void SkinButton::SetMousePointer(int16_t lCursor) {
    RunTrapped([&] {
        mouse_pointer_ = lCursor;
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
