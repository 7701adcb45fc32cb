/*
 * Three events can end the wait on the one event loop: Wake, the deadline timer and the notice's
 * cancel. Each sets its own flag before quitting the loop, and Wait turns those flags into its
 * result.
 */
#include "capture/portal/portal_wait.h"

namespace qsc {

PortalWait::PortalWait(std::chrono::milliseconds timeout, SlowAnswerNotice* notice, std::chrono::milliseconds slowAfter)
    : timeout_(timeout), notice_(notice) {
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, &loop_, [this] {
        timedOut_ = true;
        loop_.quit();
    });
    deadline_.start(timeout);
    if (notice_ != nullptr) {
        slow_.setSingleShot(true);
        QObject::connect(&slow_, &QTimer::timeout, &loop_, [this] { ShowNotice(); });
        slow_.start(slowAfter);
    }
}

PortalWait::~PortalWait() {
    if (shown_) notice_->Hide();
}

void PortalWait::ShowNotice() {
    if (shown_ || timedOut_ || cancelled_) return;
    shown_ = true;
    notice_->Show([this] {
        cancelled_ = true;
        loop_.quit();
    });
}

void PortalWait::StopNotice() {
    slow_.stop();
    if (shown_) notice_->Hide();
    shown_ = false;
}

PortalWait::End PortalWait::Wait() {
    // Quitting a loop that is not running does nothing, so a flag set before this call must be
    // seen here, or exec would wait on.
    if (!woken_ && !timedOut_ && !cancelled_) loop_.exec();
    if (cancelled_) return End::Cancelled;
    if (timedOut_) return End::TimedOut;
    woken_ = false;
    return End::Woken;
}

void PortalWait::Wake() {
    woken_ = true;
    loop_.quit();
}

}  // namespace qsc
