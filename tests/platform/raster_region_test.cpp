// Region: which pixels a rectangle, an alternate-fill polygon and a rounded
// rectangle cover, and the same set after conversion to a Qt region and mask.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "platform/raster/region.h"

namespace qsc {
namespace {

// The region over a width x height box as rows of '#' (inside) and '.'.
std::string Picture(const Region& region, int width, int height) {
    std::string out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) out += region.Contains(x, y) ? '#' : '.';
        out += '\n';
    }
    return out;
}

TEST(Region, RectangleCoversLeftTopInclusiveRightBottomExclusive) {
    const Region r = Region::FromRect(Rect{1, 1, 4, 3});
    EXPECT_EQ(Picture(r, 5, 4),
              ".....\n"
              ".###.\n"
              ".###.\n"
              ".....\n");
    EXPECT_EQ(r.Bounds(), (Rect{1, 1, 4, 3}));
    EXPECT_EQ(r.Area(), 6);
    // Sides given in the wrong order are put in order.
    EXPECT_EQ(Region::FromRect(Rect{4, 3, 1, 1}), r);
    EXPECT_TRUE(Region::FromRect(Rect{2, 2, 2, 5}).IsEmpty());
    EXPECT_TRUE(Region().IsEmpty());
    EXPECT_FALSE(Region().Contains(0, 0));
}

TEST(Region, PolygonOfARectanglesCornersIsThatRectangle) {
    const std::vector<Vertex> corners{{0, 0}, {7, 0}, {7, 5}, {0, 5}};
    EXPECT_EQ(Region::FromPolygon(corners), Region::FromRect(Rect{0, 0, 7, 5}));
    // The direction of travel does not matter.
    const std::vector<Vertex> reversed{{0, 5}, {7, 5}, {7, 0}, {0, 0}};
    EXPECT_EQ(Region::FromPolygon(reversed), Region::FromRect(Rect{0, 0, 7, 5}));
}

TEST(Region, DiagonalEdgesKeepCornersOnTheLeftBoundaryAndDropThoseOnTheRight) {
    struct Case {
        const char* name;
        std::vector<Vertex> vertices;
        const char* picture;
    };
    const Case cases[] = {
        // Corner (x, y) on the hypotenuse x + y = 4 is on a right boundary: out.
        {"lower-left triangle", {{0, 0}, {4, 0}, {0, 4}},
         "####.\n"
         "###..\n"
         "##...\n"
         "#....\n"
         ".....\n"},
        // Corner on the hypotenuse x = y is on a left boundary: in.
        {"upper-right triangle", {{0, 0}, {4, 0}, {4, 4}},
         "####.\n"
         ".###.\n"
         "..##.\n"
         "...#.\n"
         ".....\n"},
        // Crossing at x = 1.5 in row 1: the columns whose corner is left of it.
        {"half-way crossing", {{0, 0}, {3, 0}, {0, 2}},
         "###..\n"
         "##...\n"
         ".....\n"
         ".....\n"
         ".....\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Picture(Region::FromPolygon(c.vertices), 5, 5), c.picture) << c.name;
    }
}

TEST(Region, AlternateFillLeavesTwiceCoveredAreasOut) {
    // The outline runs round the middle square twice, so it is a hole.
    const std::vector<Vertex> loop{{0, 0}, {6, 0}, {6, 4}, {2, 4}, {2, 2}, {8, 2}, {8, 6}, {0, 6}};
    EXPECT_EQ(Picture(Region::FromPolygon(loop), 9, 7),
              "######...\n"
              "######...\n"
              "##....##.\n"
              "##....##.\n"
              "########.\n"
              "########.\n"
              ".........\n");
}

TEST(Region, DegeneratePolygonsAreEmpty) {
    EXPECT_TRUE(Region::FromPolygon(std::vector<Vertex>{{0, 0}, {5, 5}}).IsEmpty());
    EXPECT_TRUE(Region::FromPolygon(std::vector<Vertex>{{0, 0}, {5, 0}, {9, 0}}).IsEmpty());
}

TEST(Region, RoundRectangleOfThePillButton) {
    // (0, 0, 82, 26) with 18 x 18 corners: the 81 x 25 button.
    const Region r = Region::FromRoundRect(0, 0, 82, 26, 18, 18);
    EXPECT_EQ(r.Bounds(), (Rect{0, 0, 81, 25}));
    // First column inside, by row from the top; the bottom rows mirror them
    // and the right side mirrors the left.
    const int firstColumn[] = {9, 5, 4, 3, 2, 1, 1, 1, 1, 0, 0, 0, 0};
    for (int row = 0; row <= 12; ++row) {
        const int first = firstColumn[row];
        for (int y : {row, 24 - row}) {
            EXPECT_TRUE(r.Contains(first, y)) << "row " << y;
            EXPECT_TRUE(r.Contains(80 - first, y)) << "row " << y;
            if (first > 0) {
                EXPECT_FALSE(r.Contains(first - 1, y)) << "row " << y;
                EXPECT_FALSE(r.Contains(81 - first, y)) << "row " << y;
            }
        }
    }
    struct Pixel {
        int x, y;
        bool inside;
    };
    const Pixel table[] = {{0, 0, false},  {80, 0, false}, {0, 24, false}, {80, 24, false},
                           {40, 0, true},  {40, 24, true}, {0, 12, true},  {80, 12, true},
                           {81, 12, false}, {40, 25, false}, {-1, 12, false}, {40, -1, false}};
    for (const Pixel& p : table) EXPECT_EQ(r.Contains(p.x, p.y), p.inside) << p.x << "," << p.y;
}

TEST(Region, RoundRectangleCornersNeverExceedHalfTheSize) {
    // Corners as big as the whole box: an ellipse; flat corners: a rectangle.
    EXPECT_EQ(Picture(Region::FromRoundRect(0, 0, 8, 6, 40, 40), 8, 6),
              "...#....\n"
              ".#####..\n"
              "#######.\n"
              ".#####..\n"
              "...#....\n"
              "........\n");
    EXPECT_EQ(Region::FromRoundRect(0, 0, 8, 6, 0, 0), Region::FromRect(Rect{0, 0, 7, 5}));
    EXPECT_EQ(Region::FromRoundRect(8, 6, 0, 0, 0, 0), Region::FromRect(Rect{0, 0, 7, 5}));
    EXPECT_TRUE(Region::FromRoundRect(0, 0, 1, 9, 4, 4).IsEmpty());
}

TEST(Region, QtRegionAndMaskHoldTheSamePixels) {
    const std::vector<Vertex> loop{{0, 0}, {6, 0}, {6, 4}, {2, 4}, {2, 2}, {8, 2}, {8, 6}, {0, 6}};
    const Region regions[] = {Region::FromRoundRect(0, 0, 82, 26, 18, 18), Region::FromPolygon(loop),
                              Region::FromRect(Rect{3, 2, 9, 4}), Region()};
    for (const Region& r : regions) {
        const QRegion q = r.ToQRegion();
        const QImage mask = r.ToBitmap(84, 28).toImage().convertToFormat(QImage::Format_RGB32);
        int mismatches = 0;
        for (int y = -1; y < 27; ++y) {
            for (int x = -1; x < 83; ++x) {
                if (q.contains(QPoint(x, y)) != r.Contains(x, y)) ++mismatches;
                if (x >= 0 && y >= 0) {
                    // A set mask bit (colour1) is drawn black.
                    const bool set = qGray(mask.pixel(x, y)) < 128;
                    if (set != r.Contains(x, y)) ++mismatches;
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << "area " << r.Area();
    }
}

}  // namespace
}  // namespace qsc
