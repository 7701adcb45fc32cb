// A display that goes away: a grab after its server ended brings no pixels
// (never a black picture that would pass for a capture), through shared
// memory or plain GetImage, for an area on the screen or partly off it.
#include <gtest/gtest.h>

#include <memory>

#include "capture/grab_failure.h"
#include "capture/x11/capture_windows.h"
#include "capture/x11/x11_window_source.h"
#include "platform/bitmap.h"
#include "platform/screen/x11_display.h"
#include "support/private_x_server.h"

namespace qsc {
namespace {

struct LostCase {
    const char* name;
    bool shm;
    int32_t left, top, width, height;
};

class LostDisplay : public testing::TestWithParam<LostCase> {};

TEST_P(LostDisplay, AGrabAfterTheServerWentHasNoPixels) {
    const LostCase& c = GetParam();
    test::PrivateXServer server(64, 48);
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    std::shared_ptr<X11Display> display = X11Display::Connect(server.Display().c_str());
    ASSERT_NE(display, nullptr);
    if (!c.shm) display->SetShmEnabled(false);
    X11WindowSource desktop(display, display->Root());
    // While the server runs, the same grab has its pixels.
    const Picture live = GrabWindowArea(desktop, false, c.left, c.top, c.width, c.height);
    ASSERT_EQ(live.PixelWidth(), c.width);
    ASSERT_EQ(live.PixelHeight(), c.height);

    server.Stop();
    const Picture picture = GrabWindowArea(desktop, false, c.left, c.top, c.width, c.height);
    EXPECT_TRUE(GrabFailed(picture)) << picture.PixelWidth() << "x" << picture.PixelHeight();
    EXPECT_TRUE(picture.Pixels().bits.empty());
    // Every later grab fails too, at once.
    EXPECT_TRUE(GrabFailed(GrabWindowArea(desktop, false, 0, 0, 8, 8)));
}

INSTANTIATE_TEST_SUITE_P(Grabs, LostDisplay,
                         testing::Values(LostCase{"shared_memory", true, 0, 0, 64, 48},
                                         LostCase{"get_image", false, 0, 0, 64, 48},
                                         LostCase{"partly_off_the_screen", true, -10, -5, 40, 30},
                                         LostCase{"partly_off_the_screen_get_image", false, 50, 40, 40, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qsc
