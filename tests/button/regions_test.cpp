// Window shapes by style, as tables of pixels inside and outside.
#include <gtest/gtest.h>

#include <QWidget>

#include <utility>

#include "button/render/regions.h"
#include "platform/theme.h"

namespace qsc {
namespace {

struct Pixel {
    int x, y;
    bool inside;
};

void ExpectPixels(const Region& region, std::initializer_list<Pixel> table, const char* what) {
    for (const Pixel& p : table) EXPECT_EQ(region.Contains(p.x, p.y), p.inside) << what << " " << p.x << "," << p.y;
}

TEST(ShapeRegions, BevelCutsOnePixelAtEachCorner) {
    const Region r = ShapeRegionForStyle(5, 81, 25);
    ExpectPixels(r,
                 {{0, 0, false}, {1, 1, true}, {1, 0, true}, {0, 1, true},       // top left
                  {80, 0, false}, {79, 0, true}, {80, 1, true},                  // top right
                  {80, 24, false}, {79, 24, true}, {80, 23, true},               // bottom right
                  {0, 24, false}, {1, 24, true}, {0, 23, true},                  // bottom left
                  {81, 10, false}, {40, 25, false}},
                 "style 5");
    EXPECT_EQ(r.Area(), 81 * 25 - 4);
    EXPECT_EQ(ShapeRegionForStyle(7, 81, 25), r);
}

TEST(ShapeRegions, WideBevelCutsUnevenly) {
    const Region r = ShapeRegionForStyle(8, 81, 25);
    ExpectPixels(r,
                 // top left: 3 pixels
                 {{0, 0, false}, {1, 0, false}, {0, 1, false}, {2, 0, true}, {1, 1, true}, {0, 2, true},
                  // top right: 6 pixels
                  {78, 0, false}, {79, 0, false}, {80, 0, false}, {79, 1, false}, {80, 1, false},
                  {80, 2, false}, {77, 0, true}, {78, 1, true}, {79, 2, true}, {80, 3, true},
                  // bottom right: 3 pixels
                  {79, 24, false}, {80, 24, false}, {80, 23, false}, {78, 24, true}, {79, 23, true},
                  {80, 22, true},
                  // bottom left: 6 pixels
                  {0, 24, false}, {1, 24, false}, {2, 24, false}, {0, 23, false}, {1, 23, false},
                  {0, 22, false}, {3, 24, true}, {2, 23, true}, {1, 22, true}, {0, 21, true}},
                 "style 8");
    EXPECT_EQ(r.Area(), 81 * 25 - 18);
    EXPECT_EQ(ShapeRegionForStyle(9, 81, 25), r);
}

// The pill's corners as its pictures paint them: per row, the first column
// of the left run and how far the right run ends before the last column.
struct PillRow {
    int first;
    int endsBefore;
};
// Rows 0 .. 8 from the top; rows h - 1 .. h - 8 from the bottom.
constexpr PillRow kTopRows[] = {{6, 7}, {5, 5}, {3, 4}, {3, 3}, {2, 2}, {1, 1}, {1, 1}, {1, 1}, {0, 0}};
constexpr PillRow kBottomRows[] = {{5, 5}, {3, 4}, {2, 3}, {2, 2}, {1, 1}, {1, 1}, {0, 1}, {0, 0}};

TEST(ShapeRegions, PillFollowsTheRowRunsOfItsPictures) {
    // The program's button, a large one, and the smallest size at which the
    // pictures' corner blocks do not meet.
    for (const auto& [w, h] : {std::pair{81, 25}, {200, 60}, {35, 23}}) {
        const Region r = ShapeRegionForStyle(10, static_cast<float>(w), static_cast<float>(h));
        EXPECT_EQ(r.Bounds(), (Rect{0, 0, w, h})) << w << " x " << h;
        for (int y = 0; y < h; ++y) {
            PillRow run{0, 0};
            if (y < 9) run = kTopRows[y];
            if (h - 1 - y < 8) run = kBottomRows[h - 1 - y];
            for (int x = -1; x <= w; ++x) {
                const bool inside = x >= run.first && x <= w - 1 - run.endsBefore;
                EXPECT_EQ(r.Contains(x, y), inside) << "pixel " << x << "," << y << " at " << w << " x " << h;
            }
        }
    }
}

TEST(ShapeRegions, PillKeepsTheCornerShapeAtTheSmallestSizes) {
    // Down to the minimum of 20 x 20 pixels the corners keep their cut;
    // top and bottom cuts would only share a row below a height of 15.
    const Region r = ShapeRegionForStyle(10, 20, 20);
    ExpectPixels(r,
                 {{5, 0, false}, {6, 0, true}, {12, 0, true}, {13, 0, false}, {0, 7, false}, {0, 8, true},
                  {0, 13, true}, {0, 14, false}, {4, 19, false}, {5, 19, true}, {14, 19, true}, {15, 19, false},
                  {19, 12, true}, {19, 13, false}},
                 "style 10 at 20 x 20");
}

TEST(ShapeRegions, OtherStylesAreRectangles) {
    for (int style : {0, 1, 2, 3, 4, 6, 11, -1}) {
        EXPECT_EQ(ShapeRegionForStyle(style, 81, 25), Region::FromRect(Rect{0, 0, 81, 25})) << style;
    }
}

TEST(ShapeRegions, SizesAreRoundedHalfToEven) {
    // 80.5 rounds to 80; 81 + 1 = 81.5 rounds to 82.
    EXPECT_EQ(ShapeRegionForStyle(0, 80.5f, 24.5f).Bounds(), (Rect{0, 0, 80, 24}));
    EXPECT_EQ(ShapeRegionForStyle(10, 80.5f, 24.5f).Bounds(), (Rect{0, 0, 81, 25}));
    EXPECT_EQ(ShapeRegionForStyle(10, 80.5f, 24.5f), ShapeRegionForStyle(10, 81, 25));
}

}  // namespace
}  // namespace qsc

namespace qsc {
namespace {

TEST(ShapeRegions, ThemeOutlineTakesThePixelsTheBevelCovers) {
    QWidget window;
    const std::optional<ThemeData> theme = OpenThemeData(&window, QStringLiteral("Button"));
    ASSERT_TRUE(theme);  // the offscreen application has a widget style
    const Rect rect{-1, -1, 41, 21};
    const std::optional<Region> region = GetThemeBackgroundRegion(*theme, BP_PUSHBUTTON, PBS_HOT, rect);
    ASSERT_TRUE(region);
    EXPECT_TRUE(region->Contains(20, 10));
    const Rect bounds = region->Bounds();
    EXPECT_GE(bounds.left, rect.left);
    EXPECT_GE(bounds.top, rect.top);
    EXPECT_LE(bounds.right, rect.right);
    EXPECT_LE(bounds.bottom, rect.bottom);
    // Unknown parts and states give no region.
    EXPECT_FALSE(GetThemeBackgroundRegion(*theme, 2, PBS_HOT, rect));
    EXPECT_FALSE(GetThemeBackgroundRegion(*theme, BP_PUSHBUTTON, 9, rect));
}

}  // namespace
}  // namespace qsc
