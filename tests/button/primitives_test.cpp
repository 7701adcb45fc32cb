// Coverage of the painters' drawing primitives: lines, fills, boxes, the
// rounding of edge boxes and the etched frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "button/render/primitives.h"
#include "platform/system_colors.h"
#include "support/surface_picture.h"

namespace qsc {
namespace {

constexpr Color kBack = 0x00FFFFFF;
constexpr Color kInk = 0x00102030;

std::string Picture(const Surface& s) { return SurfacePicture(s, {{kInk, '#'}}); }

// Counts pixels through the text picture, so a pixel counts only when its colour is exactly kInk.
int CountInk(const Surface& s) {
    const std::string p = Picture(s);
    return static_cast<int>(std::count(p.begin(), p.end(), '#'));
}

// The shapes treat their size differently. DrawBox reaches the far corner itself, so 0 by 0 gives
// nothing but 1 by 1 gives 2 x 2 pixels, four in all. FillBox stops before its far edge, so a zero
// or negative size leaves nothing.
TEST(Primitives, DegenerateShapesDrawNothingOrTheirSmallestForm) {
    Surface s(8, 8, kBack);
    DrawBox(s, 0, 0, 0, 0, kInk);
    DrawLine(s, 5, 5, 5, 5, kInk);
    DrawLineOn(s, 2, 3, 2, 3, kInk);
    FillBox(s, 1, 1, 0, 5, kInk);
    FillBox(s, 1, 1, 5, 0, kInk);
    FillBox(s, 4, 4, -2, -2, kInk);
    FillRectangle(s, Rect{3, 3, 3, 3}, kInk);
    EXPECT_EQ(CountInk(s), 0);
    DrawBox(s, 0, 0, 1, 1, kInk);
    // Each row is 8 characters plus a newline, so the first two rows take 18.
    EXPECT_EQ(Picture(s).substr(0, 18), "##......\n##......\n");
    EXPECT_EQ(CountInk(s), 4);
}

TEST(Primitives, WholeSurfaceBoxAndFill) {
    // DrawBox needs W - 1 and H - 1 to reach the last column and row. FillBox with the same
    // numbers covers just 6 x 4 pixels, while the right and bottom of a Rect are exclusive, so W
    // and H there reach the edge.
    const int W = 7, H = 5;
    Surface ring(W, H, kBack);
    DrawBox(ring, 0, 0, W - 1, H - 1, kInk);  // exactly the outermost ring
    EXPECT_EQ(Picture(ring),
              "#######\n"
              "#.....#\n"
              "#.....#\n"
              "#.....#\n"
              "#######\n");
    Surface fill(W, H, kBack);
    FillBox(fill, 0, 0, W - 1, H - 1, kInk);  // last column and row untouched
    EXPECT_EQ(Picture(fill),
              "######.\n"
              "######.\n"
              "######.\n"
              "######.\n"
              ".......\n");
    Surface rect(W, H, kBack);
    FillRectangle(rect, Rect{1, 1, W, H}, kInk);
    EXPECT_EQ(Picture(rect),
              ".......\n"
              ".######\n"
              ".######\n"
              ".######\n"
              ".######\n");
}

TEST(Primitives, LinesAreOnePixelWideAndLeaveOutTheEnd) {
    Surface s(6, 6, kBack);
    DrawLine(s, 0, 0, 5, 0, kInk);
    DrawLineOn(s, 5, 5, 0, 0, kInk);  // a diagonal drawn backwards
    // Runs upwards from row 5 and stops before row 1, which is why (0, 1) stays blank. The
    // diagonal leaves out (0, 0) too, but the first line has already inked it.
    DrawLine(s, 0, 5, 0, 1, kInk);
    EXPECT_EQ(Picture(s),
              "#####.\n"
              ".#....\n"
              "#.#...\n"
              "#..#..\n"
              "#...#.\n"
              "#....#\n");
}

TEST(Primitives, SystemColourValuesDrawTheTablesColour) {
    // 0x8000000F has the high bit that marks a system colour, with index 15, COLOR_BTNFACE, in the
    // low bits. The override sits in a shared instance and must be cleared before the test ends,
    // or it would leak into later tests.
    SystemColors::Instance().Override(COLOR_BTNFACE, 0x00445566);
    Surface s(3, 3, kBack);
    DrawLine(s, 0, 0, 1, 0, 0x8000000F);
    FillBox(s, 0, 1, 1, 1, 0x8000000F);
    DrawBox(s, 2, 2, 0, 0, 0x8000000F);  // draws nothing, whatever the colour
    EXPECT_EQ(s.GetPixel(0, 0), 0x00445566u);
    EXPECT_EQ(s.GetPixel(0, 1), 0x00445566u);
    EXPECT_EQ(s.GetPixel(2, 2), kBack);
    SystemColors::Instance().ClearOverrides();
}

// Both edges are rounded after the sum, not the width by itself: 1.4 + 3.2 = 4.6 gives right edge
// 5, where rounding 1.4 and 3.2 separately would give 1 + 3 = 4.
TEST(Primitives, EdgeBoxSumsInSinglePrecisionThenRoundsHalfToEven) {
    const struct {
        float x, y, w, h;
        Rect rect;
    } cases[] = {
        {0, 0, 6, 5, {0, 0, 6, 5}},
        {0.5f, 1.5f, 4.0f, 2.0f, {0, 2, 4, 4}},  // 0.5 -> 0, 1.5 -> 2, 4.5 -> 4, 3.5 -> 4
        {1.4f, 0.6f, 3.2f, 3.3f, {1, 1, 5, 4}},  // 4.6 -> 5, 3.9 -> 4
        // 1e-8 + 2.5 is exactly 2.5 in single precision, so it rounds to 2
        // (in double precision it would be just above the half and give 3).
        {1e-8f, 0, 2.5f, 3, {0, 0, 2, 3}},
    };
    // Two distinct colours that are not white keep both sides of the edge visible against the
    // white kBack.
    SystemColors::Instance().Override(COLOR_BTNHIGHLIGHT, 0x00000001);
    SystemColors::Instance().Override(COLOR_BTNSHADOW, 0x00000002);
    for (const auto& c : cases) {
        Surface got(8, 8, kBack);
        Surface expected(8, 8, kBack);
        DrawEdgeBox(got, c.x, c.y, c.w, c.h, BDR_RAISEDINNER, BF_RECT);
        expected.DrawEdge(c.rect, BDR_RAISEDINNER, BF_RECT);
        EXPECT_EQ(got.Image(), expected.Image()) << c.x << "," << c.y << "," << c.w << "," << c.h;
        // Without this check two blank surfaces would also compare equal.
        EXPECT_NE(got.GetPixel(c.rect.left, c.rect.top), kBack);
    }
    SystemColors::Instance().ClearOverrides();
}

TEST(Primitives, EtchedFrameRingsCornersAndBlends) {
    const Color dark = 0x00101010, light = 0x00F0F0F0, corner = 0x00ABCDEF, fill = 0x00777777;
    const Color mean = 0x00808080;  // (0x10 + 0xF0) / 2
    Surface s(6, 5, kBack);
    FillRectangle(s, Rect{0, 0, 6, 5}, fill);
    // The dark ring spans (0, 0) to (4, 3) and the light ring is the same size, moved by (1, 1).
    // Neither reaches the top-right and bottom-left corners, which take the corner colour; where
    // the rings cross, at (4, 1) and (1, 3), the mean is drawn.
    DrawEtchedFrame(s, 0, 0, 5, 4, dark, light, corner);
    EXPECT_EQ(SurfacePicture(s, {{dark, 'D'}, {light, 'L'}, {corner, 'C'}, {mean, 'M'}, {fill, '.'}},
                             '?'),
              "DDDDDC\n"
              "DLLLML\n"
              "DL..DL\n"
              "DMDDDL\n"
              "CLLLLL\n");
}

}  // namespace
}  // namespace qsc
