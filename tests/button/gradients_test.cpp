// Gradients: rows and columns drawn, their coverage, first and last colours,
// the single-precision steps with halves to even, and the small cases.
#include <gtest/gtest.h>

#include "button/render/gradients.h"

namespace qsc {
namespace {

constexpr Color kBack = 0x00ABCDEF;

TEST(Gradients, RowsRunFromFirstToLastColour) {
    const Color c1 = 0x00102030, c2 = 0x00F0E0D0;
    Surface s(8, 14, kBack);
    GradientRows(s, c1, c2, 2, 1, 6, 10);
    EXPECT_EQ(s.GetPixel(2, 1), c1);
    EXPECT_EQ(s.GetPixel(5, 1), c1);
    EXPECT_EQ(s.GetPixel(2, 11), c2);
    for (int y = 0; y < 14; ++y) {
        const bool row = y >= 1 && y <= 11;  // 11 rows
        EXPECT_EQ(s.GetPixel(1, y), kBack) << y;
        EXPECT_EQ(s.GetPixel(6, y), kBack) << y;  // x2 is left out
        EXPECT_EQ(s.GetPixel(3, y) != kBack, row) << y;
        EXPECT_EQ(s.GetPixel(2, y), s.GetPixel(5, y)) << y;  // one colour per row
    }
}

TEST(Gradients, ChannelStepsRoundHalvesToEven) {
    // Red 0 -> 255 in 10 steps: 25.5 per step, the halves go to the even neighbour.
    const int expected[] = {0, 26, 51, 76, 102, 128, 153, 178, 204, 230, 255};
    Surface s(1, 11, kBack);
    GradientRows(s, 0x00000000, 0x000000FF, 0, 0, 1, 10);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(s.GetPixel(0, i), Color(expected[i])) << i;
}

TEST(Gradients, StepsAreHeldInSinglePrecision) {
    // In 10 steps, red 0 -> 1 has the step 0.1f (just above 0.1) and green
    // 0 -> 7 the step 0.7f (just below 0.7): at row 5 the exact values 0.5
    // and 3.5 would be ties, the single-precision steps decide them.
    Surface up(1, 11, kBack);
    GradientRows(up, 0x00000000, Rgb(1, 7, 0), 0, 0, 1, 10);
    EXPECT_EQ(up.GetPixel(0, 5), Rgb(1, 3, 0));
    EXPECT_EQ(up.GetPixel(0, 10), Rgb(1, 7, 0));
    Surface down(1, 11, kBack);
    GradientRows(down, Rgb(0, 7, 0), 0x00000000, 0, 0, 1, 10);
    EXPECT_EQ(down.GetPixel(0, 5), Rgb(0, 4, 0));  // 7 - 3.4999999 = 3.5000001
    EXPECT_EQ(down.GetPixel(0, 10), 0x00000000u);
}

TEST(Gradients, SmallAndReversedCases) {
    const Color c1 = 0x00111111, c2 = 0x00EEEEEE;
    Surface none(4, 4, kBack);
    GradientRows(none, c1, c2, 0, 0, 4, -1);  // negative steps: nothing
    GradientColumns(none, c1, c2, 3, 0, 1, 4);  // x2 < x1: nothing
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(none.GetPixel(x, y), kBack);

    Surface one(4, 3, kBack);
    GradientRows(one, c1, c2, 0, 1, 3, 0);  // steps 0: one row in the first colour
    EXPECT_EQ(one.GetPixel(0, 1), c1);
    EXPECT_EQ(one.GetPixel(2, 1), c1);
    EXPECT_EQ(one.GetPixel(3, 1), kBack);
    EXPECT_EQ(one.GetPixel(0, 0), kBack);
    EXPECT_EQ(one.GetPixel(0, 2), kBack);

    Surface left(5, 2, kBack);
    GradientRowsOn(left, c1, c2, 3, 0, 0, 1);  // x2 < x1: columns 1..3
    EXPECT_EQ(left.GetPixel(0, 0), kBack);
    EXPECT_EQ(left.GetPixel(1, 0), c1);
    EXPECT_EQ(left.GetPixel(3, 0), c1);
    EXPECT_EQ(left.GetPixel(4, 0), kBack);
    EXPECT_EQ(left.GetPixel(1, 1), c2);
}

TEST(Gradients, ColumnsCoverX1ToX2Inclusive) {
    const Color c1 = 0x00000000, c2 = 0x00000040;
    Surface s(8, 6, kBack);
    GradientColumns(s, c1, c2, 1, 1, 5, 4);
    for (int x = 0; x < 8; ++x) {
        const bool column = x >= 1 && x <= 5;
        EXPECT_EQ(s.GetPixel(x, 0), kBack) << x;
        EXPECT_EQ(s.GetPixel(x, 4), kBack) << x;  // y2 left out
        EXPECT_EQ(s.GetPixel(x, 3) != kBack, column) << x;
        if (column) {
            EXPECT_EQ(s.GetPixel(x, 1), Color(0x10 * (x - 1))) << x;
        }
    }
    // A column from y1 to y1 +- 1 is the single pixel in row y1.
    Surface thin(3, 4, kBack);
    GradientColumns(thin, c1, c2, 0, 2, 2, 1);
    for (int x = 0; x < 3; ++x) {
        EXPECT_NE(thin.GetPixel(x, 2), kBack) << x;
        EXPECT_EQ(thin.GetPixel(x, 1), kBack) << x;
        EXPECT_EQ(thin.GetPixel(x, 3), kBack) << x;
    }
}

TEST(Gradients, LinesOutsideTheSurfaceKeepTheirColourIndex) {
    // Rows at y = -5 ... 5 of a red 0 -> 100 gradient on a 3-row surface:
    // the visible rows are lines 5, 6 and 7.
    Surface s(2, 3, kBack);
    GradientRows(s, 0x00000000, 0x00000064, 0, -5, 2, 10);
    EXPECT_EQ(s.GetPixel(1, 0), 50u);
    EXPECT_EQ(s.GetPixel(1, 1), 60u);
    EXPECT_EQ(s.GetPixel(1, 2), 70u);
    Surface columns(3, 1, kBack);
    GradientColumns(columns, 0x00000000, 0x00000064, -8, 0, 2, 1);  // 10 steps from x = -8
    EXPECT_EQ(columns.GetPixel(0, 0), 80u);
    EXPECT_EQ(columns.GetPixel(2, 0), 100u);
}

}  // namespace
}  // namespace qsc
