// The wait for the windows a hidden window uncovered, against the private X
// session: it ends once the screen is quiet, at its cap while a window keeps
// painting, and at once on a server without the DAMAGE extension.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/repaint_wait.h"
#include "support/private_x_server.h"
#include "x11/grab_support.h"

namespace qsc {
namespace {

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
