// The session the program runs in decides, once, how it starts Qt and how it
// reads the screen.
#include <gtest/gtest.h>

#include "platform/session_kind.h"

namespace qsc {
namespace {

struct SessionCase {
    const char* waylandDisplay;
    const char* sessionType;
    const char* qpaPlatform;
    bool pluginInstalled;
    bool portal;             // captures go through the desktop portal
    const char* startPlatform;
};

class SessionChoice : public testing::TestWithParam<SessionCase> {};

TEST_P(SessionChoice, PicksPlatformAndGrabber) {
    const SessionCase& c = GetParam();
    const SessionFacts facts{c.waylandDisplay, c.sessionType, c.qpaPlatform};
    EXPECT_EQ(CapturesThroughPortal(facts), c.portal);
    EXPECT_EQ(StartPlatform(facts, c.pluginInstalled), QByteArray(c.startPlatform));
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionChoice,
    testing::Values(
        // An X11 session.
        SessionCase{"", "x11", "", true, false, "xcb"},
        SessionCase{"", "", "", true, false, "xcb"},
        // A Wayland session: native with the plugin, XWayland without; the
        // portal either way.
        SessionCase{"wayland-0", "wayland", "", true, true, "wayland;xcb"},
        SessionCase{"wayland-0", "wayland", "", false, true, "xcb"},
        SessionCase{"wayland-0", "", "", true, true, "wayland;xcb"},
        // The session type alone: no display to connect to natively.
        SessionCase{"", "wayland", "", true, true, "xcb"},
        // The user forces X11: X11 grabs.
        SessionCase{"wayland-0", "wayland", "xcb", true, false, "wayland;xcb"},
        // The user picks Wayland: still the portal.
        SessionCase{"wayland-0", "wayland", "wayland", true, true, "wayland;xcb"}));

}  // namespace
}  // namespace qsc
