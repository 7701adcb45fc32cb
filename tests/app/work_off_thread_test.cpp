// Work done off the user-interface thread: the thread's events go on while
// it runs (a window would keep painting), and the call returns only once the
// work has ended.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <future>

#include "app/work_off_thread.h"

namespace qsc {
namespace {

TEST(WorkOffThread, TheInterfaceThreadHandlesEventsUntilTheWorkEnds) {
    // The work waits for a timer of the interface thread to fire: that can
    // happen only while the interface thread handles its events. The wait
    // has a bound only so that a fault ends the test instead of hanging it.
    std::promise<void> timerFired;
    std::future<void> fired = timerFired.get_future();
    bool busyPointer = false;
    QTimer::singleShot(0, [&] {
        const QCursor* cursor = QApplication::overrideCursor();
        busyPointer = cursor != nullptr && cursor->shape() == Qt::BusyCursor;
        timerFired.set_value();
    });
    bool sawTimer = false;
    bool ranOffThread = false;
    const QThread* const interfaceThread = QThread::currentThread();
    RunOffThread([&] {
        ranOffThread = QThread::currentThread() != interfaceThread;
        sawTimer = fired.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    });
    EXPECT_TRUE(ranOffThread);
    EXPECT_TRUE(sawTimer);
    EXPECT_TRUE(busyPointer);
}

TEST(WorkOffThread, ReturnsWithTheWorksResultAndTheNormalPointer) {
    int result = 0;
    RunOffThread([&result] { result = 42; });
    EXPECT_EQ(result, 42);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace qsc
