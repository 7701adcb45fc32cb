/*
 * Translates Qt events into message numbers with two packed parameters, so that interception can
 * match them against plain integer lists. MessageForEvent first drops input meant for a disabled
 * window, then tries the types that have a number of their own, and offsets the rest.
 */
#include "platform/hooks/window_messages.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

namespace qsc {

QEvent::Type MouseLeaveNoticeEvent() {
    // Registered once, on the first call. Later calls must return the same number, or
    // MessageForEvent would not recognise a notice already created.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QEvent::Type SysColorChangeNoticeEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

namespace {

// MK_LBUTTON, MK_RBUTTON and MK_MBUTTON of a mouse message's wParam.
intptr_t ButtonFlags(Qt::MouseButtons buttons) {
    intptr_t flags = 0;
    if (buttons & Qt::LeftButton) flags |= 0x1;
    if (buttons & Qt::RightButton) flags |= 0x2;
    if (buttons & Qt::MiddleButton) flags |= 0x10;
    return flags;
}

// x in the low 16 bits, y in the high 16 bits, both signed.
intptr_t PackPoint(QPoint point) {
    // Narrowing to 16 bits first keeps a negative x from spilling into y: (-1, 2) becomes 0xFFFF |
    // 0x20000 = 0x2FFFF.
    return static_cast<intptr_t>(static_cast<uint32_t>(static_cast<uint16_t>(point.x())) |
                                 (static_cast<uint32_t>(static_cast<uint16_t>(point.y())) << 16));
}

bool IsInputEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        // Enter counts as input because it is translated to WM_MOUSEMOVE. The leave notice is not
        // listed, so a disabled window still yields WM_MOUSELEAVE.
        case QEvent::Enter:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::ToolTip: return true;
        default: return false;
    }
}

}  // namespace

std::optional<WindowMessage> MessageForEvent(const QEvent& event, const QWidget& window) {
    const QEvent::Type type = event.type();
    // With no message the dispatcher steps aside, and the event goes on without the sink seeing
    // it.
    if (!window.isEnabled() && IsInputEvent(type)) return std::nullopt;
    if (type == QEvent::MouseMove) {
        const auto& move = static_cast<const QMouseEvent&>(event);
        return WindowMessage{WM_MOUSEMOVE, ButtonFlags(move.buttons()),
                             PackPoint(move.position().toPoint())};
    }
    if (type == QEvent::Enter) {
        const auto& enter = static_cast<const QEnterEvent&>(event);
        return WindowMessage{WM_MOUSEMOVE, 0, PackPoint(enter.position().toPoint())};
    }
    if (type == MouseLeaveNoticeEvent()) return WindowMessage{WM_MOUSELEAVE, 0, 0};
    if (type == QEvent::StyleChange || type == QEvent::ThemeChange) {
        return WindowMessage{WM_THEMECHANGED, 0, 0};
    }
    if (type == SysColorChangeNoticeEvent()) return WindowMessage{WM_SYSCOLORCHANGE, 0, 0};
    // The base keeps these numbers above the WM_ constants: MouseButtonPress, type 2, becomes
    // 0x8002.
    return WindowMessage{kQtEventMessageBase + static_cast<int32_t>(type), 0, 0};
}

}  // namespace qsc
