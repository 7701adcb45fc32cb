#pragma once
// The state behind the two tracking services: the pending leave requests,
// one per window, how each learns that the pointer left, and the windows
// whose departure was reported last (one notice per departure).
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace qsc {

class LeaveTracker : public QObject {
    Q_OBJECT
public:
    enum class Watch { LeaveEvents, Polling };

    // The tracker of the user-interface thread.
    static LeaveTracker& Instance();

    // Asks for one leave notice for the window (replacing a pending request).
    // With the pointer already outside the notice is posted at once, unless
    // this departure was reported already.
    void Request(QWidget* window, Watch watch);
    // Whether a request of the window is pending.
    bool IsPending(const QWidget* window) const;

    // How often the fallback looks at the pointer.
    static constexpr int kPollIntervalMs = 100;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LeaveTracker();
    struct Pending {
        QPointer<QWidget> window;
        Watch watch;
    };
    void Answer(QWidget* window);  // posts the notice and drops the request
    void Notify(QWidget* window);  // posts the notice and marks the departure reported
    bool Reported(const QWidget* window) const;
    void Poll();
    void DropGone();

    std::vector<Pending> pending_;
    // Windows whose last notice was posted with no arrival of the pointer
    // seen since.
    std::vector<QPointer<QWidget>> reported_;
    QTimer poll_;
};

}  // namespace qsc
