// The countdown of a delayed capture: it says each second left, ends elapsed
// after the last or cancelled, and its timer drives it by itself.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "app/capture_countdown.h"

namespace qsc {
namespace {

// One row scripts a countdown: Start with seconds, that many Tick calls, then perhaps Cancel.
struct CountdownCase {
    const char* what;
    int seconds;
    int ticks;
    bool cancelAfter;
    // Numbers come from Counting, words from the two ending signals, all in one list so that their
    // order is checked too.
    std::vector<std::string> said;
    bool runningAfter;
};

TEST(CaptureCountdown, CountsEachSecondAndEndsElapsedOrCancelled) {
    const std::vector<CountdownCase> cases = {
        {"three seconds run out", 3, 3, false, {"3", "2", "1", "elapsed"}, false},
        {"ticks after the end do nothing", 3, 5, false, {"3", "2", "1", "elapsed"}, false},
        {"still counting", 5, 2, false, {"5", "4", "3"}, true},
        {"cancelled before the first tick", 3, 0, true, {"3", "cancelled"}, false},
        {"cancelled at the last second", 10, 9, true,
         {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "cancelled"}, false},
        {"no seconds: nothing starts", 0, 1, true, {}, false},
    };
    for (const CountdownCase& c : cases) {
        SCOPED_TRACE(c.what);
        CaptureCountdown countdown;
        std::vector<std::string> said;
        // The connections come before Start, which itself says the full number: with no tick at
        // all, the row of 3 seconds already has "3".
        QObject::connect(&countdown, &CaptureCountdown::Counting, [&](int s) { said.push_back(std::to_string(s)); });
        QObject::connect(&countdown, &CaptureCountdown::Elapsed, [&] { said.push_back("elapsed"); });
        QObject::connect(&countdown, &CaptureCountdown::Cancelled, [&] { said.push_back("cancelled"); });
        countdown.Start(c.seconds);
        // Ticks are made by hand. No event loop runs up to here, so the countdown's own timer
        // cannot add one.
        for (int i = 0; i < c.ticks; ++i) countdown.Tick();
        if (c.cancelAfter) countdown.Cancel();
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(countdown.Running(), c.runningAfter);
        // Nothing more comes once it has ended (the timer stopped too).
        if (!c.runningAfter) {
            countdown.Tick();
            countdown.Cancel();
            // Runs the event loop briefly, so that a timer left running could show itself.
            QTest::qWait(5);
            EXPECT_EQ(said, c.said);
        }
    }
}

TEST(CaptureCountdown, ItsTimerCountsDownByItself) {
    CaptureCountdown countdown;
    // One millisecond instead of a second keeps the test short.
    countdown.SetTickInterval(std::chrono::milliseconds(1));
    QSignalSpy counting(&countdown, &CaptureCountdown::Counting);
    QSignalSpy elapsed(&countdown, &CaptureCountdown::Elapsed);
    countdown.Start(3);
    // Returns as soon as Elapsed arrives; the 10000 ms are only the limit for a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return elapsed.count() > 0; }, 10000));
    // Start says 3, the first two ticks say 2 and 1, and the third gives Elapsed instead of a
    // zero.
    ASSERT_EQ(counting.count(), 3);
    EXPECT_EQ(counting.at(0).at(0).toInt(), 3);
    EXPECT_EQ(counting.at(2).at(0).toInt(), 1);
    EXPECT_FALSE(countdown.Running());
}

TEST(CaptureCountdown, TextSaysTheSecondsAndHowToCancel) {
    EXPECT_EQ(CountdownText(3), QString::fromUtf8("Capture in 3 s — Esc cancels"));
    EXPECT_EQ(CountdownText(10), QString::fromUtf8("Capture in 10 s — Esc cancels"));
}

}  // namespace
}  // namespace qsc
