#pragma once
// CaptureCountdown: the seconds the main window waits before a delayed
// capture. It counts down once a tick (a second, unless a test sets a shorter
// one), says each remaining second, and ends either elapsed or cancelled.
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

namespace qsc {

// What the main window says while it counts: "Capture in 3 s — Esc cancels".
QString CountdownText(int secondsLeft);

class CaptureCountdown : public QObject {
    Q_OBJECT
public:
    explicit CaptureCountdown(QObject* parent = nullptr);

    // How long one counted second lasts; a second unless changed.
    void SetTickInterval(std::chrono::milliseconds interval);
    // Starts counting `seconds` (more than 0) down; says Counting(seconds) at once.
    void Start(int seconds);
    // Stops a running countdown and says Cancelled; does nothing otherwise.
    void Cancel();
    // One second has passed: Counting with the seconds left, or Elapsed
    // after the last. The timer calls it; so may a test, for each second.
    void Tick();
    bool Running() const { return secondsLeft_ > 0; }
    int SecondsLeft() const { return secondsLeft_; }

signals:
    void Counting(int secondsLeft);
    void Elapsed();
    void Cancelled();

private:
    QTimer timer_;
    int secondsLeft_ = 0;
};

}  // namespace qsc
