// The wait for the windows a hidden window uncovered, against the private X
// session: a desktop capture of the maximized main window shows a window under
// it that is slow to answer its Expose as that window paints itself, not the
// black its background shows until then; the wait ends once the screen is
// quiet, at its cap while a window keeps painting, and at once on a server
// without the DAMAGE extension.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QRect>
#include <QWindow>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "capture/x11/capture_windows.h"
#include "platform/screen/repaint_wait.h"
#include "support/private_x_server.h"
#include "x11/grab_support.h"
#include "support/process_events_until.h"

namespace qsc {
namespace {

using test::ProcessEventsUntil;

using test::TestWindow;

const char* EndName(RepaintWaitEnd end) {
    switch (end) {
    case RepaintWaitEnd::Quiet:
        return "Quiet";
    case RepaintWaitEnd::Cap:
        return "Cap";
    case RepaintWaitEnd::Unavailable:
        return "Unavailable";
    }
    return "?";
}

// Where a test window's client area lies on the screen.
QRect ClientOnScreen(X11Display& display, xcb_window_t client, int width, int height) {
    const test::Frame frame = test::FrameOf(display, client);
    return {frame.x + frame.clientX, frame.y + frame.clientY, width, height};
}

int64_t Mismatches(const Picture& picture, uint32_t seed, const QRect& area) {
    return test::PatternMismatches(picture, seed, area.x(), area.y(), area.width(), area.height());
}

TEST(UncoveredWindowRepaint, TheMaximizedMainWindowsDesktopCaptureShowsTheWindowItUncovered) {
    constexpr uint32_t kSeed = 21;
    constexpr int kWidth = 240;
    constexpr int kHeight = 160;
    // Far longer than a grab takes once the window manager has released the
    // hidden window, well within the quiet period.
    const QString repaintAfter = QString::number(kRepaintQuietPeriod.count() / 3);
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    ASSERT_NE(display, nullptr);
    TestWindow slow(kWidth, kHeight, kSeed, "slow to repaint", {"--repaint-after", repaintAfter});
    ASSERT_NE(slow.Id(), 0u);
    const QRect client = ClientOnScreen(*display, slow.Id(), kWidth, kHeight);
    ASSERT_EQ(Mismatches(GrabDesktop(), kSeed, client), 0) << "the slow window shows its pattern";

    MainWindow window;
    window.showMaximized();
    // Once the main window's frame lies over the whole slow window, which has
    // then lost its pixels.
    ASSERT_TRUE(ProcessEventsUntil([&] {
        const test::Frame main = test::FrameOf(*display, static_cast<xcb_window_t>(window.winId()));
        return window.isMaximized() && window.windowHandle()->isExposed() &&
               QRect(main.x, main.y, main.width, main.height).contains(client) &&
               Mismatches(GrabDesktop(), kSeed, client) > 0;
    })) << "the maximized main window did not come to cover the slow window";

    window.CaptureDesktop();
    const Picture& captured = window.Preview()->ShownPicture();
    ASSERT_GE(captured.PixelWidth(), client.right() + 1);
    EXPECT_EQ(Mismatches(captured, kSeed, client), 0)
        << "the capture shows the uncovered window before it repainted (" << Mismatches(captured, kSeed, client)
        << " of " << kWidth * kHeight << " pixels differ)";
}

// How the wait ends on the test session's screen, beside a test window.
struct ScreenCase {
    const char* name;
    QStringList windowOptions;
    RepaintWaitEnd end;
};

class RepaintWaitEnds : public testing::TestWithParam<ScreenCase> {};

TEST_P(RepaintWaitEnds, AsTheScreenChanges) {
    const ScreenCase& screen = GetParam();
    TestWindow window(64, 48, 5, "painting", screen.windowOptions);
    ASSERT_NE(window.Id(), 0u);
    // The window manager's frame and activation of the new window are drawn
    // by now; a still screen has nothing more to show.
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    ASSERT_TRUE(test::WaitUntil([&] { return test::NetActiveWindow(*display) == window.Id(); }));

    const RepaintWait wait = WaitForUncoveredWindowsToRepaint();
    EXPECT_EQ(EndName(wait.end), std::string(EndName(screen.end)))
        << "after " << wait.changes << " changes of the screen";
    // At the cap because the window kept changing the screen, not for want of
    // reports.
    if (screen.end == RepaintWaitEnd::Cap) {
        EXPECT_GT(wait.changes, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RepaintWaitEnds,
    testing::Values(ScreenCase{"StillScreen", {}, RepaintWaitEnd::Quiet},
                    // Every 5 ms, far within the quiet period: the grab goes at the cap.
                    ScreenCase{"WindowThatKeepsPainting", {"--keep-painting", "5"}, RepaintWaitEnd::Cap}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// On a server of its own, with DAMAGE and without.
struct ServerCase {
    const char* name;
    std::vector<std::string> serverArguments;
    RepaintWaitEnd end;
};

class RepaintWaitServers : public testing::TestWithParam<ServerCase> {};

TEST_P(RepaintWaitServers, WaitsOnlyWhereTheServerReportsDamage) {
    const ServerCase& server = GetParam();
    test::PrivateXServer x(64, 48, server.serverArguments);
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const std::unique_ptr<X11Display> watcher = X11Display::Connect(x.Display().c_str());
    ASSERT_NE(watcher, nullptr);
    const RepaintWait wait = WaitForUncoveredWindowsToRepaint(*watcher);
    EXPECT_EQ(EndName(wait.end), std::string(EndName(server.end)));
    EXPECT_EQ(wait.changes, 0) << "nothing draws on that server";
}

INSTANTIATE_TEST_SUITE_P(
    Servers, RepaintWaitServers,
    testing::Values(ServerCase{"WithDamage", {}, RepaintWaitEnd::Quiet},
                    ServerCase{"WithoutDamage", {"-extension", "DAMAGE"}, RepaintWaitEnd::Unavailable}),
    [](const testing::TestParamInfo<ServerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qsc
