// SkinButton's hover: the pointer's arrival makes the control hot, raises
// MouseEnter and shows its tooltip; its departure (or the control's hiding
// while the pointer is over it) makes it normal, hides the tooltip and raises
// MouseLeave; colour and style changes repaint. All of it from Qt's own
// events, after the widget's own handling, and only at run time (not while a
// form designer holds the control) and, for arrivals, while it is enabled.
// Qt's own setFont and setEnabled reach the control's Font and Enabled here
// too.
#include <QEnterEvent>
#include <QMouseEvent>

#include "button/skin_button.h"
#include "button/trapped.h"
#include "platform/system_colors.h"

namespace qsc {

void SkinButton::ConnectHoverSources() {
    // Qt reports a move without a button held only to a tracking widget: a
    // move over the control that came without an arrival (the control was
    // shown under a still pointer, or its leave was already reported) still
    // makes it hot.
    setMouseTracking(true);
    // The system colour table follows the desktop's palette and announces
    // every change; the painters read their colours from it.
    connect(&SystemColors::Instance(), &SystemColors::Changed, this, [this] {
        if (TracksHover()) Refresh();
    });
}

void SkinButton::PointerArrived() {
    if (state_.MouseInside || !TracksHover() || !isEnabled()) return;
    RunTrapped([&] {
        state_.MouseInside = true;
        state_.PaintState = paint_state::Hot;
        Refresh();
        emit MouseEnter();
        ShowTip();
    });
}

void SkinButton::PointerLeft() {
    if (!state_.MouseInside) return;
    RunTrapped([&] {
        state_.MouseInside = false;
        state_.PaintState = paint_state::Normal;
        HideTip();
        Refresh();
        emit MouseLeave();
    });
}

void SkinButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    PointerArrived();
}

void SkinButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    PointerLeft();
}

void SkinButton::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    // While a button is held the control has the mouse, wherever the pointer
    // is: only a move without one tells that the pointer is over it.
    if (event->buttons() == Qt::NoButton) PointerArrived();
}

void SkinButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
        case QEvent::StyleChange:
            // A change of the desktop's theme reaches the widget as a style
            // change too (Qt sends one on a theme change): one repaint.
            if (TracksHover()) Refresh();
            break;
        case QEvent::FontChange:
            // setFont from outside is SetFont: the caption is laid out anew.
            if (!ownFontChange_) {
                RunTrapped([&] {
                    Layout();
                    Refresh();
                    Notice(property_notice::Font);
                });
            }
            break;
        case QEvent::EnabledChange: {
            // setEnabled from outside is SetEnabled: the Enabled property
            // follows the widget's own flag (not a disabled parent's).
            const bool own = !testAttribute(Qt::WA_ForceDisabled);
            if (own != props_.Enabled) SetEnabled(own);
            break;
        }
        default:
            break;
    }
}

}  // namespace qsc
