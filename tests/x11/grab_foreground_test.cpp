// GrabForegroundWindow against openbox: another process's window comes back
// whole (frame, title bar, client pattern), a stale _NET_ACTIVE_WINDOW is not
// trusted, and the window is chosen before pending events run.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "capture/x11/capture_windows.h"
#include "capture/x11/x11_window_source.h"
#include "platform/event_pump.h"
#include "x11/grab_support.h"

namespace qsc {
namespace {

using test::TestWindow;

class GrabForegroundOnX11 : public testing::Test {
protected:
    void SetUp() override {
        display_ = X11Display::ForApplication();
        ASSERT_NE(display_, nullptr);
    }
    // Waits until the window manager made the window active, gave it the
    // keyboard's focus, and the screen shows its pattern. The focus counts on
    // its own: a new client may get the ids of one that just went, so
    // _NET_ACTIVE_WINDOW can name the new window's id before the window
    // manager has even seen it (it still names the old one).
    void WaitActiveAndPainted(const TestWindow& window, uint32_t seed, int width, int height) {
        ASSERT_NE(window.Id(), 0u) << "the test window did not start";
        ASSERT_TRUE(test::WaitUntil([&] {
            return test::NetActiveWindow(*display_) == window.Id() && test::InputFocus(*display_) == window.Id();
        })) << "openbox did not activate the test window";
        ASSERT_TRUE(test::WaitUntil([&] {
            const test::Frame frame = test::FrameOf(*display_, window.Id());
            X11WindowSource desktop(display_, display_->Root());
            const Picture shown =
                GrabWindowArea(desktop, false, frame.x + frame.clientX, frame.y + frame.clientY, width, height);
            return test::PatternMismatches(shown, seed, 0, 0, width, height) == 0;
        })) << "the test window's pattern never showed";
    }

    std::shared_ptr<X11Display> display_;
};

TEST_F(GrabForegroundOnX11, CapturesAnotherProcessWindowWithItsFrameAndTitleBar) {
    constexpr uint32_t kSeed = 11;
    TestWindow window(220, 130, kSeed, "grab me");
    WaitActiveAndPainted(window, kSeed, 220, 130);

    const Picture picture = GrabForegroundWindow();
    const test::Frame frame = test::FrameOf(*display_, window.Id());
    ASSERT_NE(frame.id, window.Id()) << "openbox reparents its clients into a frame";
    EXPECT_EQ(picture.PixelWidth(), frame.width);
    EXPECT_EQ(picture.PixelHeight(), frame.height);
    EXPECT_GE(frame.clientY, 15) << "a title bar above the client";
    EXPECT_GT(frame.width, 220);
    EXPECT_EQ(test::PatternMismatches(picture, kSeed, frame.clientX, frame.clientY, 220, 130), 0);

    // The frame and title bar are exactly what the screen shows there.
    X11WindowSource desktop(display_, display_->Root());
    const Picture screen = GrabWindowArea(desktop, false, frame.x, frame.y, frame.width, frame.height);
    EXPECT_TRUE(screen.Pixels().bits == picture.Pixels().bits);
    // ... and the title bar is drawn, not black.
    int64_t lit = 0;
    for (int32_t x = 0; x < frame.width; ++x) lit += test::PixelOf(picture, x, frame.clientY / 2) != 0xFF000000u;
    EXPECT_GT(lit, frame.width / 2);
}

TEST_F(GrabForegroundOnX11, DoesNotTrustAStaleActiveWindowId) {
    constexpr uint32_t kSeed = 21;
    TestWindow window(160, 90, kSeed, "focused");
    WaitActiveAndPainted(window, kSeed, 160, 90);
    const test::Frame frame = test::FrameOf(*display_, window.Id());

    // Ids the window manager may leave behind: a window that is gone, and the
    // same id handed to a new window it does not manage (unmapped, or mapped
    // but override-redirect).
    xcb_connection_t* c = display_->Connection();
    const xcb_window_t gone = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, gone, display_->Root(), 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_destroy_window(c, gone);
    const xcb_window_t unmapped = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, unmapped, display_->Root(), 0, 0, 30, 30, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_window_t unmanaged = xcb_generate_id(c);
    const uint32_t overrideRedirect = 1;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, unmanaged, display_->Root(), 500, 400, 40, 40, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT,
                      &overrideRedirect);
    xcb_map_window(c, unmanaged);

    for (const xcb_window_t stale : {gone, unmapped, unmanaged}) {
        test::SetNetActiveWindow(*display_, stale);
        const Picture picture = GrabForegroundWindow();
        EXPECT_EQ(picture.PixelWidth(), frame.width) << "stale id " << stale;
        EXPECT_EQ(picture.PixelHeight(), frame.height) << "stale id " << stale;
        EXPECT_EQ(test::PatternMismatches(picture, kSeed, frame.clientX, frame.clientY, 160, 90), 0);
    }
    test::SetNetActiveWindow(*display_, window.Id());
    xcb_destroy_window(c, unmapped);
    xcb_destroy_window(c, unmanaged);
    xcb_flush(c);
}

TEST_F(GrabForegroundOnX11, ChoosesTheWindowBeforePendingEventsRun) {
    constexpr uint32_t kFirst = 31;
    constexpr uint32_t kSecond = 41;
    TestWindow second(300, 200, kSecond, "second");
    WaitActiveAndPainted(second, kSecond, 300, 200);
    TestWindow first(120, 80, kFirst, "first");
    WaitActiveAndPainted(first, kFirst, 120, 80);
    const test::Frame frame = test::FrameOf(*display_, first.Id());

    // Runs among the events that the pause after the choice processes.
    bool switched = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            test::RequestActivation(*display_, second.Id());
            switched = test::WaitUntil([&] { return test::NetActiveWindow(*display_) == second.Id(); });
        },
        Qt::QueuedConnection);
    const Picture picture = GrabForegroundWindow(ProcessPendingEvents);
    ASSERT_TRUE(switched) << "the other window became active during the pause";
    EXPECT_EQ(picture.PixelWidth(), frame.width);
    EXPECT_EQ(picture.PixelHeight(), frame.height);
}

}  // namespace
}  // namespace qsc
