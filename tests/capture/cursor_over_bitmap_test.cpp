// The pointer drawn over captured pixels: where its hot spot lands, what is
// cut away at the bitmap's edges, and how its alpha blends with the screen.
#include <gtest/gtest.h>

#include <cstring>

#include "capture/x11/cursor_over_bitmap.h"
#include "support/numbered_cursor.h"

namespace qsc {
namespace {

constexpr uint32_t kScreen = 0xFF204060u;  // what the bitmap holds before

Bitmap Filled(int32_t width, int32_t height, uint32_t colour) {
    Bitmap bitmap = Bitmap::Allocate(width, height, 32);
    for (int32_t y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(bitmap.bits.data() + y * bitmap.bytesPerLine);
        for (int32_t x = 0; x < width; ++x) row[x] = colour;
    }
    return bitmap;
}

uint32_t At(const Bitmap& bitmap, int32_t x, int32_t y) {
    uint32_t pixel = 0;
    std::memcpy(&pixel, bitmap.bits.data() + y * bitmap.bytesPerLine + x * 4, 4);
    return pixel;
}

// A 3 x 2 cursor of numbered pixels with the hot spot at (1, 1).
CursorImage Numbered(int32_t x, int32_t y) { return test::NumberedCursor(x, y, 3, 2, 1, 1); }

struct PlacementCase {
    const char* name;
    int32_t bitmapLeft, bitmapTop;  // where the bitmap lies on the screen
    int32_t pointerX, pointerY;     // where the pointer is on the screen
};

class CursorPlacement : public testing::TestWithParam<PlacementCase> {};

// Every pixel of a 6 x 4 bitmap is either the cursor's pixel that covers it
// (the hot spot at the pointer) or the screen's, left alone.
TEST_P(CursorPlacement, PutsTheHotSpotOnThePointerAndCutsAtTheEdges) {
    const PlacementCase& c = GetParam();
    Bitmap bitmap = Filled(6, 4, kScreen);
    DrawCursorOver(bitmap, c.bitmapLeft, c.bitmapTop, Numbered(c.pointerX, c.pointerY), {});
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 6; ++x) {
            const int32_t cx = c.bitmapLeft + x - (c.pointerX - 1);
            const int32_t cy = c.bitmapTop + y - (c.pointerY - 1);
            const bool covered = cx >= 0 && cx < 3 && cy >= 0 && cy < 2;
            const uint32_t expected = covered ? 0xFF000000u | static_cast<uint32_t>(cy * 3 + cx + 1) : kScreen;
            EXPECT_EQ(At(bitmap, x, y), expected) << "pixel " << x << "," << y;
        }
    }
}

const PlacementCase kPlacements[] = {
    {"inside", 0, 0, 2, 2},
    {"bitmap_away_from_the_origin", 100, 50, 103, 51},
    {"cut_at_the_left_and_top", 10, 10, 10, 10},
    {"cut_at_the_right_and_bottom", 0, 0, 6, 4},
    {"only_the_corner_pixel", 0, 0, -1, 0},
    {"wholly_left_of_it", 0, 0, -1, 2},
    {"wholly_below_it", 0, 0, 2, 5},
    {"a_strip_further_down", 0, 200, 3, 199},
    {"negative_screen_coordinates", -20, -30, -18, -28},
};
INSTANTIATE_TEST_SUITE_P(Cases, CursorPlacement, testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

struct BlendCase {
    const char* name;
    uint32_t cursorPixel;  // premultiplied 0xAARRGGBB
    uint32_t screen;
    uint32_t expected;
};

class CursorBlend : public testing::TestWithParam<BlendCase> {};

TEST_P(CursorBlend, AddsThePremultipliedColourOverWhatAlphaLeaves) {
    const BlendCase& c = GetParam();
    Bitmap bitmap = Filled(1, 1, c.screen);
    CursorImage cursor;
    cursor.width = cursor.height = 1;
    cursor.pixels = {c.cursorPixel};
    DrawCursorOver(bitmap, 0, 0, cursor, {});
    EXPECT_EQ(At(bitmap, 0, 0), c.expected);
}

const BlendCase kBlends[] = {
    {"opaque_replaces", 0xFFFF0000u, 0xFF00FF00u, 0xFFFF0000u},
    {"transparent_leaves", 0x00000000u, 0xFF123456u, 0xFF123456u},
    // Half-transparent black over white: 255 * 127 / 255 = 127 in each channel.
    {"half_black_over_white", 0x80000000u, 0xFFFFFFFFu, 0xFF7F7F7Fu},
    // 50% white (premultiplied 0x80) over 0x40: 128 + 64 * 127 / 255 = 128 + 31.87 -> 160.
    {"half_white_over_dark", 0x80808080u, 0xFF404040u, 0xFFA0A0A0u},
    // The padding byte of the screen's pixel stays as it was.
    {"keeps_the_padding_byte", 0xFF0000FFu, 0x00FFFFFFu, 0x000000FFu},
    // A colour brighter than its alpha allows saturates instead of wrapping.
    {"not_premultiplied_saturates", 0x10FFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu},
};
INSTANTIATE_TEST_SUITE_P(Cases, CursorBlend, testing::ValuesIn(kBlends),
                         [](const auto& info) { return std::string(info.param.name); });

// On a palette screen every pixel is an index: the blend lands on the entry
// nearest to it.
TEST(CursorOverPaletteBitmap, TakesTheNearestEntry) {
    const Palette palette = {{0, 0, 0, 0}, {255, 255, 255, 0}, {128, 128, 128, 0}, {250, 0, 0, 0}};
    Bitmap bitmap = Bitmap::Allocate(3, 1, 8);
    bitmap.bits[0] = bitmap.bits[1] = bitmap.bits[2] = 1;  // white
    CursorImage cursor;
    cursor.width = 3;
    cursor.height = 1;
    // opaque red, half black (white becomes 127 grey), transparent
    cursor.pixels = {0xFFFF0000u, 0x80000000u, 0x00000000u};
    DrawCursorOver(bitmap, 0, 0, cursor, palette);
    EXPECT_EQ(bitmap.bits[0], 3);
    EXPECT_EQ(bitmap.bits[1], 2);
    EXPECT_EQ(bitmap.bits[2], 1);
}

// Nothing to draw on: a failed grab stays without pixels, an index bitmap
// without its palette stays as it was.
TEST(CursorOverBitmap, LeavesBitmapsItCannotDrawOn) {
    Bitmap empty;
    DrawCursorOver(empty, 0, 0, Numbered(0, 0), {});
    EXPECT_TRUE(empty.bits.empty());
    Bitmap indices = Bitmap::Allocate(2, 2, 8);
    indices.bits[0] = 7;
    DrawCursorOver(indices, 0, 0, Numbered(1, 1), {});
    EXPECT_EQ(indices.bits[0], 7);
}

}  // namespace
}  // namespace qsc
