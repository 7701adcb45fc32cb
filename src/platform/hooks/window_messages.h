#pragma once
// Window-message numbers that the message interception passes on, the two
// notices of our own that stand for system messages, and the message a Qt
// event stands for.
#include <QEvent>

#include <cstdint>
#include <optional>

class QWidget;

namespace qsc {

constexpr int32_t WM_SYSCOLORCHANGE = 0x15;
constexpr int32_t WM_MOUSEMOVE = 0x200;
constexpr int32_t WM_MOUSELEAVE = 0x2A3;
constexpr int32_t WM_THEMECHANGED = 0x31A;

// A Qt event without a message number of its own is passed on as this base
// plus its event type (seen only by lists that watch every message).
constexpr int32_t kQtEventMessageBase = 0x8000;

// The mouse-leave notice that leave tracking posts to a window.
QEvent::Type MouseLeaveNoticeEvent();
// The system-colour-change notice sent to intercepted windows when the
// system colour table changes.
QEvent::Type SysColorChangeNoticeEvent();

// A message with its two parameters.
struct WindowMessage {
    int32_t message = 0;
    intptr_t wParam = 0;
    intptr_t lParam = 0;
};

// The message an event delivered to the window stands for: pointer arrival
// and movement give WM_MOUSEMOVE (x, y packed into lParam, buttons in
// wParam), the leave notice WM_MOUSELEAVE, a style or theme change
// WM_THEMECHANGED, the colour notice WM_SYSCOLORCHANGE, anything else
// kQtEventMessageBase + type. A disabled window gets no input messages.
std::optional<WindowMessage> MessageForEvent(const QEvent& event, const QWidget& window);

}  // namespace qsc
