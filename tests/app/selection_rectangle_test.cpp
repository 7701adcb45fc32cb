// The overlay's selection arithmetic: the captured rectangle between anchor
// and pointer in every drag direction, with halves rounded to even, and the
// pixels the rubber band covers.
#include <gtest/gtest.h>

#include "app/selection_rectangle.h"

namespace qsc {
namespace {

// The expected rectangle as left, top, width, height.
struct Box {
    int32_t left, top, width, height;
};

struct RectCase {
    float anchorX, anchorY, x, y;
    Box expected;
};

class SelectionArithmetic : public testing::TestWithParam<RectCase> {};

TEST_P(SelectionArithmetic, GivesLeftTopWidthHeight) {
    const RectCase& c = GetParam();
    const Box& e = c.expected;
    EXPECT_EQ(SelectionRectangle(c.anchorX, c.anchorY, c.x, c.y), BoxRect(e.left, e.top, e.width, e.height));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SelectionArithmetic,
    testing::Values(
        // The same two points dragged in all four directions.
        RectCase{10, 20, 110, 70, {10, 20, 100, 50}},   // down and right
        RectCase{110, 70, 10, 20, {10, 20, 100, 50}},   // up and left
        RectCase{110, 20, 10, 70, {10, 20, 100, 50}},   // down and left
        RectCase{10, 70, 110, 20, {10, 20, 100, 50}},   // up and right
        // A click without movement: nothing is made bigger.
        RectCase{37, 41, 37, 41, {37, 41, 0, 0}},
        RectCase{0, 0, 0, 0, {0, 0, 0, 0}},
        // Exact halves go to the even neighbour, in every value.
        RectCase{0, 0, 2.5f, 3.5f, {0, 0, 2, 4}},
        RectCase{2.5f, 3.5f, 0, 0, {0, 0, 2, 4}},
        RectCase{1.5f, 0.5f, 1.5f, 0.5f, {2, 0, 0, 0}},
        RectCase{0, 0, -2.5f, -3.5f, {-2, -4, 2, 4}},
        RectCase{4.5f, 5.5f, 10.5f, 12.5f, {4, 6, 6, 7}},
        // Not halves: plain nearest.
        RectCase{0.4f, 0.6f, 3.7f, 3.2f, {0, 1, 3, 3}}));

TEST(RubberBand, IsATwoPixelRingAroundTheRectangleEdges) {
    const QRegion band = BandRegion(10, 10, 20, 15);
    const QRegion expected = QRegion(9, 9, 12, 7) - QRegion(11, 11, 8, 3);
    EXPECT_EQ(band, expected);
    // The same ring whichever corner is the anchor.
    EXPECT_EQ(BandRegion(20, 15, 10, 10), expected);
    EXPECT_EQ(BandRegion(20, 10, 10, 15), expected);
}

TEST(RubberBand, OfAClickIsATwoByTwoDot) {
    EXPECT_EQ(BandRegion(5, 5, 5, 5), QRegion(4, 4, 2, 2));
}

TEST(RubberBand, OfAThinSelectionHasNoHole) {
    EXPECT_EQ(BandRegion(5, 5, 6, 30), QRegion(4, 4, 3, 27));
}

}  // namespace
}  // namespace qsc
