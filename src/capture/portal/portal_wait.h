#pragma once
// Waiting for the desktop portal without leaving the user in the dark: the
// wait runs the event loop (the interface stays alive), ends when the answer
// comes, when its time is up, or when the user gives up through the notice
// that shows once the answer is late.
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>

namespace qsc {

// What the user sees while an answer of the desktop is late. The program's
// window is hidden for a capture, so without it nothing at all would show.
class SlowAnswerNotice {
public:
    virtual ~SlowAnswerNotice() = default;
    // The answer is late. Calling cancel (until Hide) gives the wait up.
    virtual void Show(std::function<void()> cancel) = 0;
    // The wait has ended, however it ended; cancel must not be called again.
    virtual void Hide() = 0;
};

// The bus's own time limit for a call made within a PortalWait: none, since
// the wait's time limit (which the bus's would race) governs.
constexpr int kNoBusTimeout = 0x7fffffff;

// How late an answer may be before the notice shows.
constexpr std::chrono::milliseconds kSlowAnswerAfter{1000};

class PortalWait {
public:
    enum class End { Woken, TimedOut, Cancelled };

    // The time limit counts from here, for every Wait together. notice may be
    // null (nothing shows; the wait ends at the time limit).
    PortalWait(std::chrono::milliseconds timeout, SlowAnswerNotice* notice,
               std::chrono::milliseconds slowAfter = kSlowAnswerAfter);
    ~PortalWait();
    PortalWait(const PortalWait&) = delete;
    PortalWait& operator=(const PortalWait&) = delete;

    // Runs the events until Wake is called (at once if it was called since
    // the last Wait), the time is up or the user cancelled. Once the time is
    // up or the user cancelled, every later Wait says so at once.
    End Wait();
    void Wake();
    // From now on the notice no longer shows (an answer that is on its way
    // may take as long as the user needs, in a dialog of the desktop's own).
    void StopNotice();
    QObject* Context() { return &loop_; }
    std::chrono::milliseconds Timeout() const { return timeout_; }

private:
    void ShowNotice();

    std::chrono::milliseconds timeout_;
    QEventLoop loop_;
    QTimer deadline_;
    QTimer slow_;
    SlowAnswerNotice* notice_;
    bool shown_ = false;
    bool woken_ = false;
    bool timedOut_ = false;
    bool cancelled_ = false;
};

}  // namespace qsc
