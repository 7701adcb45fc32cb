#pragma once
// Runs the event loop until a condition holds, for tests that wait on the X
// server's answers (a map, a configure, a paint).
#include <QApplication>
#include <QElapsedTimer>

#include <functional>

namespace qsc::test {

// True once the condition holds; false when it still does not after 5 s,
// a limit only a hang reaches.
inline bool ProcessEventsUntil(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 5000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace qsc::test
