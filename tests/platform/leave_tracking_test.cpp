// Leave tracking: the service registry (lookup, removal), one leave notice
// per request, at once when the pointer is already outside (but never twice
// for one departure), by the window's leave events or by looking at the
// pointer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QTest>
#include <QWidget>

#include "platform/hooks/window_messages.h"
#include "platform/leave_tracking/leave_tracker.h"
#include "platform/leave_tracking/pointer_position.h"
#include "platform/leave_tracking/service_registry.h"
#include "platform/leave_tracking/track_mouse_event.h"

namespace qsc {
namespace {

TEST(ServiceRegistry, FindsTheTrackingServicesByModuleAndName) {
    EXPECT_EQ(ExportAddress("User32", "TrackMouseEvent"),
              reinterpret_cast<ServiceAddress>(&TrackMouseLeaveByEvents));
    EXPECT_EQ(ExportAddress("COMCTL32", "_TrackMouseEvent"),
              reinterpret_cast<ServiceAddress>(&TrackMouseLeaveByPolling));
    EXPECT_EQ(ExportAddress("User32", "trackmouseevent"), nullptr);  // names match exactly
    EXPECT_EQ(ExportAddress("Gdi32", "TrackMouseEvent"), nullptr);
    EXPECT_EQ(ExportAddress("User32", "NoSuchFunction"), nullptr);
    EXPECT_TRUE(FunctionExists("TrackMouseEvent", "user32"));
    EXPECT_FALSE(FunctionExists("TrackMouseEvent", "Missing"));
}

TEST(ServiceRegistry, ARemovedServiceIsMissingUntilTheGuardGoes) {
    {
        ScopedServiceRemoval outer("User32", "TrackMouseEvent");
        {
            ScopedServiceRemoval inner("user32", "TrackMouseEvent");
            EXPECT_FALSE(FunctionExists("TrackMouseEvent", "User32"));
        }
        EXPECT_FALSE(FunctionExists("TrackMouseEvent", "User32"));
        EXPECT_TRUE(FunctionExists("_TrackMouseEvent", "Comctl32"));
    }
    EXPECT_TRUE(FunctionExists("TrackMouseEvent", "User32"));
}

// A shown window that counts the leave notices it gets.
class NoticeCounter : public QWidget {
public:
    int notices = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() == MouseLeaveNoticeEvent()) ++notices;
        return QWidget::event(event);
    }
};

class LeaveTracking : public ::testing::TestWithParam<TrackMouseEventProc> {
protected:
    void SetUp() override {
        window.setGeometry(100, 100, 80, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCursor::setPos(10, 10);
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    bool Request() {
        TRACKMOUSEEVENT request;
        request.dwFlags = TME_LEAVE;
        request.hwndTrack = &window;
        return GetParam()(&request);
    }
    NoticeCounter window;
};

TEST_P(LeaveTracking, OneNoticePerRequestWhenThePointerLeaves) {
    QCursor::setPos(130, 120);
    Settle();
    ASSERT_TRUE(PointerOverWindow(window));
    ASSERT_TRUE(Request());
    Settle();
    EXPECT_EQ(window.notices, 0);
    EXPECT_TRUE(LeaveTracker::Instance().IsPending(&window));
    QCursor::setPos(10, 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.notices > 0; }, 2000));
    EXPECT_EQ(window.notices, 1);
    EXPECT_FALSE(LeaveTracker::Instance().IsPending(&window));
    // Used up: another crossing gives no notice without a new request.
    QCursor::setPos(130, 120);
    Settle();
    QCursor::setPos(10, 10);
    QTest::qWait(3 * LeaveTracker::kPollIntervalMs);
    EXPECT_EQ(window.notices, 1);
}

TEST_P(LeaveTracking, ARequestWhileOutsideIsAnsweredAtOnce) {
    ASSERT_TRUE(Request());
    EXPECT_FALSE(LeaveTracker::Instance().IsPending(&window));
    Settle();
    EXPECT_EQ(window.notices, 1);
}

TEST_P(LeaveTracking, EachDepartureIsReportedOnce) {
    const auto leave = [&](int notices) {
        QCursor::setPos(10, 10);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.notices >= notices; }, 2000));
        Settle();
        EXPECT_EQ(window.notices, notices);
    };
    QCursor::setPos(130, 120);
    Settle();
    ASSERT_TRUE(Request());
    leave(1);
    // Asked again with the pointer still outside (as a button does at a
    // release): this departure was reported, so no second notice comes.
    ASSERT_TRUE(Request());
    Settle();
    EXPECT_EQ(window.notices, 1);
    EXPECT_FALSE(LeaveTracker::Instance().IsPending(&window));
    // The pointer comes back: its next departure is reported.
    QCursor::setPos(130, 120);
    Settle();
    ASSERT_TRUE(Request());
    leave(2);
    // A crossing quicker than the window's leave: the window heard of the
    // arrival, and the pointer is outside again by the time of the request.
    QCursor::setPos(130, 120);
    Settle();
    ASSERT_TRUE(window.underMouse());
    QCursor::setPos(10, 10);
    ASSERT_TRUE(Request());
    Settle();
    EXPECT_EQ(window.notices, 3);
}

TEST_P(LeaveTracking, ARequestWithoutTheLeaveFlagDoesNothing) {
    TRACKMOUSEEVENT request;
    request.hwndTrack = &window;
    EXPECT_FALSE(GetParam()(&request));
    Settle();
    EXPECT_EQ(window.notices, 0);
}

INSTANTIATE_TEST_SUITE_P(ByEventsAndByPolling, LeaveTracking,
                         ::testing::Values(&TrackMouseLeaveByEvents, &TrackMouseLeaveByPolling));

TEST(PointerPosition, TheWindowsRegionDecides) {
    QWidget window;
    window.resize(40, 20);
    window.setMask(QRegion(10, 0, 20, 20));
    EXPECT_TRUE(WindowShapeContains(window, QPoint(15, 5)));
    EXPECT_FALSE(WindowShapeContains(window, QPoint(2, 5)));
    EXPECT_FALSE(WindowShapeContains(window, QPoint(45, 5)));
    window.clearMask();
    EXPECT_TRUE(WindowShapeContains(window, QPoint(2, 5)));
}

}  // namespace
}  // namespace qsc
