// The pointer drawn by the X11 pixel source over what the screen shows: in
// every copy that crosses it (a whole area, an area away from the corner, a
// strip read ahead with PrepareArea as the bitmap file writer does) the
// cursor's pixels lie at the pointer less the hot spot and the rest is the
// screen's; and the pointer the server reports is where the server has it.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstring>

#include "capture/x11/x11_cursor_image.h"
#include "capture/x11/x11_window_source.h"
#include "platform/screen/screen_measures.h"
#include "platform/screen/xcb_reply.h"
#include "support/numbered_cursor.h"
#include "x11/grab_support.h"

namespace qsc {
namespace {

constexpr uint32_t kSeed = 11;
constexpr int32_t kPointerX = 100;
constexpr int32_t kPointerY = 60;

// 4 x 3 numbered pixels, hot spot at (1, 2).
CursorImage KnownCursor() { return test::NumberedCursor(kPointerX, kPointerY, 4, 3, 1, 2); }

struct CopyCase {
    const char* name;
    int32_t left, top, width, height;  // on the screen
    bool readAhead;                    // asked for first with PrepareArea
};

class PointerOverScreen : public testing::TestWithParam<CopyCase> {
protected:
    void SetUp() override {
        display_ = X11Display::ForApplication();
        ASSERT_NE(display_, nullptr);
        // The desktop window counts from the primary screen's corner.
        ASSERT_EQ(ReadPrimaryScreen().left, 0);
        ASSERT_EQ(ReadPrimaryScreen().top, 0);
        test::PaintRootPattern(*display_, kSeed);
    }
    void TearDown() override {
        if (display_ != nullptr) test::ClearRootPattern(*display_);
    }
    std::shared_ptr<X11Display> display_;
};

TEST_P(PointerOverScreen, LiesAtThePointerLessTheHotSpot) {
    const CopyCase& c = GetParam();
    X11WindowSource source(display_, display_->Root());
    source.DrawPointer(KnownCursor());
    if (c.readAhead) source.PrepareArea(false, c.left, c.top, c.width, c.height, false);
    const Bitmap bitmap = source.CopyArea(false, c.left, c.top, c.width, c.height, false);
    ASSERT_EQ(bitmap.width, c.width);
    ASSERT_EQ(bitmap.height, c.height);
    int64_t wrong = 0;
    for (int32_t y = 0; y < c.height; ++y) {
        for (int32_t x = 0; x < c.width; ++x) {
            const int32_t cx = c.left + x - (kPointerX - 1);
            const int32_t cy = c.top + y - (kPointerY - 2);
            const bool covered = cx >= 0 && cx < 4 && cy >= 0 && cy < 3;
            const uint32_t expected = covered ? 0xFF000000u | static_cast<uint32_t>(cy * 4 + cx + 1)
                                              : 0xFF000000u | test::PatternColour(kSeed, c.left + x, c.top + y);
            uint32_t pixel = 0;
            std::memcpy(&pixel, bitmap.bits.data() + y * bitmap.bytesPerLine + x * 4, 4);
            if ((pixel | 0xFF000000u) != expected) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

const CopyCase kCopies[] = {
    {"from_the_corner", 0, 0, 300, 200, false},
    {"away_from_the_corner", 90, 55, 20, 10, false},
    {"cutting_through_the_cursor", 100, 59, 50, 50, false},
    {"one_strip_read_ahead", 0, 59, 300, 1, true},
    {"next_strip_read_ahead", 0, 60, 300, 40, true},
    {"elsewhere", 200, 100, 50, 50, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, PointerOverScreen, testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

// The server's cursor comes with the pointer's position and a picture of the
// size it says.
TEST(CursorImageOnX11, IsWhereThePointerIs) {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    ASSERT_NE(display, nullptr);
    xcb_connection_t* c = display->Connection();
    const XcbReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, display->Root()), nullptr));
    ASSERT_NE(pointer, nullptr);
    const std::optional<CursorImage> cursor = ReadCursorImage(*display);
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->x, pointer->root_x);
    EXPECT_EQ(cursor->y, pointer->root_y);
    EXPECT_GT(cursor->width, 0);
    EXPECT_GT(cursor->height, 0);
    EXPECT_EQ(cursor->pixels.size(), static_cast<size_t>(cursor->width) * static_cast<size_t>(cursor->height));
    EXPECT_LT(cursor->hotX, cursor->width);
    EXPECT_LT(cursor->hotY, cursor->height);
}

}  // namespace
}  // namespace qsc
