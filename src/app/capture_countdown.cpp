/*
 * A repeating timer drives Tick, and secondsLeft_ above zero is what marks a countdown as running
 * for Start, Cancel and Tick alike.
 */
#include "app/capture_countdown.h"

#include <QCoreApplication>

namespace qsc {

QString CountdownText(int secondsLeft) {
    return QCoreApplication::translate("qsc::CaptureCountdown", "Capture in %1 s — Esc cancels").arg(secondsLeft);
}

CaptureCountdown::CaptureCountdown(QObject* parent) : QObject(parent) {
    timer_.setInterval(std::chrono::seconds(1));
    connect(&timer_, &QTimer::timeout, this, &CaptureCountdown::Tick);
}

void CaptureCountdown::SetTickInterval(std::chrono::milliseconds interval) { timer_.setInterval(interval); }

void CaptureCountdown::Start(int seconds) {
    if (seconds <= 0) return;
    secondsLeft_ = seconds;
    timer_.start();
    emit Counting(secondsLeft_);
}

void CaptureCountdown::Cancel() {
    if (!Running()) return;
    // Zeroed before the signal, so a connected slot finds Running() false.
    secondsLeft_ = 0;
    timer_.stop();
    emit Cancelled();
}

void CaptureCountdown::Tick() {
    if (!Running()) return;
    // Start(3) announces 3 at once, the ticks then give 2, 1 and Elapsed.
    --secondsLeft_;
    if (secondsLeft_ > 0) {
        emit Counting(secondsLeft_);
        return;
    }
    timer_.stop();
    emit Elapsed();
}

}  // namespace qsc
