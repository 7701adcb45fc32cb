// Window placement: centred in the available area where the frame fits,
// against its top or left edge where it does not, each direction alone.
#include <gtest/gtest.h>

#include "platform/screen/window_placement.h"

namespace qsc {
namespace {

struct Case {
    const char* what;
    QSize frame;
    QRect available;
    QPoint topLeft;
};

// Where the frame fits, its corner is the area's corner plus half the spare room: on the second
// screen 1280 + (1024 - 200) / 2 = 1692 and (768 - 100) / 2 = 334. An odd rest loses its half
// pixel, so 1280 - 801 = 479 gives 239.
TEST(WindowPlacement, KeepsTheFrameReachable) {
    const Case cases[] = {
        {"fits: centred", QSize(800, 600), QRect(0, 0, 1280, 800), QPoint(240, 100)},
        {"odd sizes centre as QRect::moveCenter does", QSize(801, 601), QRect(0, 0, 1280, 800), QPoint(239, 99)},
        {"a panel shifts the area", QSize(800, 600), QRect(0, 30, 1280, 770), QPoint(240, 115)},
        {"larger both ways: top-left", QSize(670, 526), QRect(0, 0, 320, 200), QPoint(0, 0)},
        {"larger both ways, area not at origin", QSize(670, 526), QRect(40, 20, 280, 180), QPoint(40, 20)},
        {"wider only: left edge, centred vertically", QSize(400, 100), QRect(0, 0, 320, 200), QPoint(0, 50)},
        {"taller only: top edge, centred horizontally", QSize(100, 300), QRect(0, 0, 320, 200), QPoint(110, 0)},
        {"exactly the area", QSize(320, 200), QRect(0, 0, 320, 200), QPoint(0, 0)},
        {"second screen to the right", QSize(200, 100), QRect(1280, 0, 1024, 768), QPoint(1692, 334)},
    };
    for (const Case& c : cases) {
        const QPoint at = PlacedFrameTopLeft(c.frame, c.available);
        EXPECT_EQ(at, c.topLeft) << c.what;
        // A frame larger in either direction must stick out at the right or bottom, so only one
        // that fits both ways can lie wholly inside. Equal sizes count as fitting.
        if (c.frame.width() <= c.available.width() && c.frame.height() <= c.available.height())
            EXPECT_TRUE(c.available.contains(QRect(at, c.frame))) << c.what;
    }
}

}  // namespace
}  // namespace qsc
