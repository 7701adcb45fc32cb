#include "platform/leave_tracking/leave_tracker.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

#include "platform/hooks/window_messages.h"
#include "platform/leave_tracking/pointer_position.h"

namespace qsc {

LeaveTracker& LeaveTracker::Instance() {
    static LeaveTracker* tracker = new LeaveTracker;  // lives as long as the process
    return *tracker;
}

LeaveTracker::LeaveTracker() {
    poll_.setInterval(kPollIntervalMs);
    connect(&poll_, &QTimer::timeout, this, &LeaveTracker::Poll);
}

void LeaveTracker::DropGone() {
    std::erase_if(pending_, [](const Pending& p) { return p.window == nullptr; });
    std::erase_if(reported_, [](const QPointer<QWidget>& w) { return w == nullptr; });
}

bool LeaveTracker::Reported(const QWidget* window) const {
    return std::find(reported_.begin(), reported_.end(), window) != reported_.end();
}

bool LeaveTracker::IsPending(const QWidget* window) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [window](const Pending& p) { return p.window == window; });
}

void LeaveTracker::Request(QWidget* window, Watch watch) {
    if (window == nullptr) return;
    DropGone();
    std::erase_if(pending_, [window](const Pending& p) { return p.window == window; });
    if (!PointerOverWindow(*window)) {
        // Already outside: the notice comes at once, and the request is used
        // up. A departure already reported is not reported again: when the
        // window's last notice was posted and the pointer has not come over
        // it since (Qt has not told the window of an arrival), that notice
        // stands for this request too, whether it is still on its way or
        // was delivered already.
        if (Reported(window) && !window->underMouse()) return;
        Notify(window);
        return;
    }
    // The pointer is over the window: the next leave is a new departure.
    std::erase(reported_, window);
    pending_.push_back(Pending{window, watch});
    if (watch == Watch::LeaveEvents) {
        window->removeEventFilter(this);
        window->installEventFilter(this);
    } else if (!poll_.isActive()) {
        poll_.start();
    }
}

void LeaveTracker::Answer(QWidget* window) {
    std::erase_if(pending_, [window](const Pending& p) { return p.window == window; });
    Notify(window);
}

void LeaveTracker::Notify(QWidget* window) {
    if (!Reported(window)) reported_.emplace_back(window);
    QCoreApplication::postEvent(window, new QEvent(MouseLeaveNoticeEvent()));
}

bool LeaveTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Leave && event->type() != QEvent::Hide) return false;
    for (const Pending& p : pending_) {
        if (p.window == watched && p.watch == Watch::LeaveEvents) {
            Answer(p.window);
            break;
        }
    }
    return false;
}

void LeaveTracker::Poll() {
    DropGone();
    std::vector<QWidget*> left;
    for (const Pending& p : pending_) {
        if (p.watch == Watch::Polling && !PointerOverWindow(*p.window)) left.push_back(p.window);
    }
    for (QWidget* window : left) Answer(window);
    const bool polling = std::any_of(pending_.begin(), pending_.end(),
                                     [](const Pending& p) { return p.watch == Watch::Polling; });
    if (!polling) poll_.stop();
}

}  // namespace qsc
