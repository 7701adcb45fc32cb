// Ring colours of the four 3-D edge kinds the painters use, on known system colours.
#include <gtest/gtest.h>

#include <string>

#include "platform/raster/surface.h"
#include "platform/system_colors.h"
#include "support/surface_picture.h"

namespace qsc {
namespace {

// Draws edges on small surfaces while five system colours are overridden with distinct values,
// then compares the pixels as rows of letters, so a failure shows which ring got which colour. The
// overrides sit in the shared SystemColors table, so the fixture sets them before each test and
// clears them afterwards.
constexpr Color kBack = 0x00ABABAB;

class SurfaceEdge : public testing::Test {
protected:
    void SetUp() override {
        auto& table = SystemColors::Instance();
        table.Override(COLOR_3DLIGHT, 0x000000AA);      // 'L'
        table.Override(COLOR_BTNHIGHLIGHT, 0x0000BB00);  // 'H'
        table.Override(COLOR_BTNSHADOW, 0x00CC0000);     // 'S'
        table.Override(COLOR_3DDKSHADOW, 0x00DD00DD);    // 'D'
        table.Override(COLOR_BTNFACE, 0x00EEEEEE);       // 'F'
    }
    // Without this, tests that run later in the same process would still see the made-up colours.
    void TearDown() override { SystemColors::Instance().ClearOverrides(); }

    // The surface as letters of the colours above ('.' for the background).
    static std::string Picture(const Surface& s) {
        // A colour outside the list shows as '?', so a wrong one cannot pass for background.
        return SurfacePicture(s,
                              {{0x000000AA, 'L'}, {0x0000BB00, 'H'}, {0x00CC0000, 'S'},
                               {0x00DD00DD, 'D'}, {0x00EEEEEE, 'F'}, {kBack, '.'}},
                              '?');
    }
};

TEST_F(SurfaceEdge, EachKindPaintsItsRingsInOrder) {
    // The right and bottom sides own the corners they share with the top and left. Two rings take
    // four columns and four rows, so 6 x 5 leaves a 2 x 1 middle, which only BF_MIDDLE fills.
    const struct {
        const char* name;
        uint32_t edge;
        uint32_t flags;
        const char* picture;
    } cases[] = {
        {"EDGE_RAISED", EDGE_RAISED, BF_RECT,
         "LLLLLD\n"
         "LHHHSD\n"
         "LH..SD\n"
         "LSSSSD\n"
         "DDDDDD\n"},
        {"EDGE_SUNKEN", EDGE_SUNKEN, BF_RECT,
         "SSSSSH\n"
         "SDDDLH\n"
         "SD..LH\n"
         "SLLLLH\n"
         "HHHHHH\n"},
        {"BDR_RAISEDINNER", BDR_RAISEDINNER, BF_RECT,
         "HHHHHS\n"
         "H....S\n"
         "H....S\n"
         "H....S\n"
         "SSSSSS\n"},
        {"BDR_SUNKENOUTER", BDR_SUNKENOUTER, BF_RECT,
         "SSSSSH\n"
         "S....H\n"
         "S....H\n"
         "S....H\n"
         "HHHHHH\n"},
        {"raised with middle", EDGE_RAISED, BF_RECT | BF_MIDDLE,
         "LLLLLD\n"
         "LHHHSD\n"
         "LHFFSD\n"
         "LSSSSD\n"
         "DDDDDD\n"},
        {"top and left only", BDR_RAISEDINNER, BF_TOP | BF_LEFT,
         "HHHHHH\n"
         "H.....\n"
         "H.....\n"
         "H.....\n"
         "H.....\n"},
        {"both kinds of one ring cancel", BDR_RAISEDOUTER | BDR_SUNKENOUTER, BF_RECT,
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"},
    };
    for (const auto& c : cases) {
        Surface s(6, 5, kBack);
        s.DrawEdge(Rect{0, 0, 6, 5}, c.edge, c.flags);
        EXPECT_EQ(Picture(s), c.picture) << c.name;
    }
}

TEST_F(SurfaceEdge, SmallAndEmptyRectangles) {
    Surface s(4, 4, kBack);
    s.DrawEdge(Rect{1, 1, 1, 3}, EDGE_RAISED, BF_RECT);  // empty: nothing
    EXPECT_EQ(Picture(s), "....\n....\n....\n....\n");
    // Of the four pixels only (1, 1) gets the top-left colour; the right and bottom sides take the
    // other three.
    s.DrawEdge(Rect{1, 1, 3, 3}, EDGE_RAISED, BF_RECT);  // 2 x 2: only the outer ring fits
    EXPECT_EQ(Picture(s),
              "....\n"
              ".LD.\n"
              ".DD.\n"
              "....\n");
    Surface clipped(3, 3, kBack);
    // The rectangle is 4 x 4 and its top and left outer sides fall at -1, so the picture starts
    // with the inner ring's D at (0, 0). Clipping must not shift the rings inwards.
    clipped.DrawEdge(Rect{-1, -1, 3, 3}, EDGE_SUNKEN, BF_RECT);  // partly outside
    EXPECT_EQ(Picture(clipped),
              "DLH\n"
              "LLH\n"
              "HHH\n");
}

}  // namespace
}  // namespace qsc
