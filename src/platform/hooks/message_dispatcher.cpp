/*
 * Shows a window's events to the sink as numbered messages. While a list is in use, an event is
 * translated by MessageForEvent, tested against the before-list, delivered to the window and
 * tested against the after-list. The before-call may rewrite the message number, so the second
 * test can look up a different number from the first. Both lists belong to the caller and must
 * outlive their use here.
 */
#include "platform/hooks/message_dispatcher.h"

#include <QCoreApplication>

#include <algorithm>

#include "platform/hooks/window_messages.h"
#include "platform/system_colors.h"

namespace qsc {

MessageDispatcher::MessageDispatcher(QWidget* window, HookedMessageSink* sink)
    : window_(window), sink_(sink) {
    previousMouseTracking_ = window->hasMouseTracking();
    window->setMouseTracking(true);
    window->installEventFilter(this);
    connect(&SystemColors::Instance(), &SystemColors::Changed, this,
            &MessageDispatcher::SendSysColorNotice);
}

MessageDispatcher::~MessageDispatcher() {
    if (window_ != nullptr) {
        window_->removeEventFilter(this);
        window_->setMouseTracking(previousMouseTracking_);
    }
}

void MessageDispatcher::WriteList(Side side, const std::vector<int32_t>* list, int32_t count) {
    ViewOf(side) = ListView{list, count};
}

void MessageDispatcher::WriteCount(Side side, int32_t count) { ViewOf(side).count = count; }

bool MessageDispatcher::ListView::Contains(int32_t message) const {
    if (count == 0) return false;
    // Tested before the pointer, so a count of -1 matches even without a list.
    if (count < 0) return true;
    if (list == nullptr) return false;
    // Count and list can change separately; with count 3 and two entries, only two are read.
    const auto n = std::min<size_t>(static_cast<size_t>(count), list->size());
    for (size_t i = 0; i < n; ++i) {
        if ((*list)[i] == message) return true;
    }
    return false;
}

void MessageDispatcher::SendSysColorNotice() {
    if (window_ == nullptr) return;
    // sendEvent delivers before it returns, so the notice can live on the stack. It passes through
    // eventFilter on its way to the window.
    QEvent notice(SysColorChangeNoticeEvent());
    QCoreApplication::sendEvent(window_, &notice);
}

bool MessageDispatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || (after_.count == 0 && before_.count == 0)) return false;
    std::optional<WindowMessage> message = MessageForEvent(*event, *window_);
    if (!message) return false;
    bool handled = false;
    int32_t result = 0;
    QWidget* window = window_;
    if (before_.Contains(message->message)) {
        sink_->OnHookedMessage(true, handled, result, window, message->message, message->wParam,
                               message->lParam);
        if (handled) return true;  // kept from the window
    }
    if (!after_.Contains(message->message)) return false;  // the window handles it as usual
    // The window's own handling first (this filter stands in front of it, so
    // it delivers the event itself), then the after-call. The dispatcher or
    // the window may be gone once the window has handled the event.
    QPointer<MessageDispatcher> self(this);
    QPointer<QWidget> alive(window);
    // Calling event() directly avoids coming back through this filter; it is public in QObject,
    // hence the cast.
    result = static_cast<QObject*>(window)->event(event) ? 1 : 0;
    // From here on the answer is true, because the window has had the event and false would make
    // Qt deliver it again.
    if (self == nullptr || alive == nullptr) return true;
    // Looked up again, since the window's handling may have changed the list.
    if (after_.Contains(message->message)) {
        sink_->OnHookedMessage(false, handled, result, window, message->message, message->wParam,
                               message->lParam);
    }
    return true;
}

}  // namespace qsc
