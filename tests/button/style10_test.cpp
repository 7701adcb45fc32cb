// The pill look (style 10) at the "Donate" button's 81 x 25 pixels and other
// sizes: the colours that must show, the pixels the pictures leave out, the
// choice of picture, stretching, block sizes, fixed rows and invariants.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "button/render/regions.h"
#include "button/render/style10.h"
#include "button/skin_button_properties.h"
#include "platform/raster/surface.h"

namespace qsc {
namespace {

// Colours of the middle area of the three pictures. They differ from one another, so a single
// pixel from the middle tells which picture was painted.
constexpr Color kNormalCentre = 0x00EAE7E8;
constexpr Color kHotCentre = 0x00E2A66A;
constexpr Color kPressedCentre = 0x00CC9B6A;

// PaintStyle10Image does not clear the surface, so pixels that the picture leaves out keep the
// background given here. Unpainted() relies on this.
Surface Painted(const Style10Image& image, int w = 81, int h = 25, Color background = 0x00FFFFFF) {
    Surface s(w, h, background);
    PaintStyle10Image(s, image);
    return s;
}

// Holds a reference, not a copy. PiecesAgreeWhereTheyMeet compares the address of the image with
// that of Style10NormalImage(), so that function has to return the same object on each call.
struct Named {
    const char* name;
    const Style10Image& image;
};
// The name is more than a label: the window shape test looks for "normal" to decide whether holes
// are expected.
std::vector<Named> AllImages() {
    return {{"normal", Style10NormalImage()}, {"hot", Style10HotImage()}, {"pressed", Style10PressedImage()}};
}

using PixelSet = std::set<std::pair<int, int>>;

// Pixels whose colour depends on the surface background: painted on two
// different backgrounds, they differ.
PixelSet Unpainted(const Style10Image& image, int w, int h) {
    // White and 0x123456 differ, so a pixel showing the background differs between the two
    // surfaces, while a painted pixel has the picture's colour on both.
    const Surface a = Painted(image, w, h, 0x00FFFFFF);
    const Surface b = Painted(image, w, h, 0x00123456);
    PixelSet out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) out.emplace(x, y);
    return out;
}

// The corners outside the rounded outline, from the row shapes of the blocks.
PixelSet OutsideTheOutline(int w, int h) {
    // First painted column of rows 0 to 7. The 6 in row 0 means that columns 0 to 5 are outside.
    const int topLeftFirst[] = {6, 5, 3, 3, 2, 1, 1, 1};
    // Distance of the last painted column from the width. At width 81 the 8 in row 0 gives column
    // 73, so columns 74 to 80 are outside.
    const int topRightLast[] = {8, 6, 5, 4, 3, 2, 2, 2};  // W - n
    // Counted upwards from the last row. The closing 0 means that row H-7 is complete on the left.
    const int bottomLeftFirst[] = {5, 3, 2, 2, 1, 1, 0};  // rows H-1, H-2, ...
    const int bottomRightLast[] = {6, 5, 4, 3, 2, 2, 2};
    PixelSet out;
    // The upper eight rows and the lower seven are handled apart, so the height must be at least
    // 15 for them not to overlap. The sizes used here start at 23.
    for (int row = 0; row < 8; ++row) {
        for (int x = 0; x < topLeftFirst[row]; ++x) out.emplace(x, row);
        // The + 1 steps past the last painted column: an entry of 2 leaves out just column W-1.
        for (int x = w - topRightLast[row] + 1; x < w; ++x) out.emplace(x, row);
    }
    for (int i = 0; i < 7; ++i) {
        for (int x = 0; x < bottomLeftFirst[i]; ++x) out.emplace(x, h - 1 - i);
        for (int x = w - bottomRightLast[i] + 1; x < w; ++x) out.emplace(x, h - 1 - i);
    }
    return out;
}

// The twelve pixels inside the outline that the normal picture leaves out.
PixelSet NormalHoles(int w, int h) {
    // Left holes are fixed from the left edge and right ones from the right edge, and the rows
    // count from the bottom, so the pattern moves with the corners when the button grows. At 81 x
    // 25, {w - 17, h - 6} is pixel (64, 19).
    return {{11, h - 6}, {13, h - 6}, {15, h - 6}, {w - 17, h - 6}, {w - 15, h - 6},
            {w - 14, h - 6}, {w - 13, h - 6}, {w - 10, h - 6}, {9, h - 5}, {w - 12, h - 5},
            {w - 10, h - 5}, {w - 13, h - 4}};
}

TEST(Style10, DonateButtonIdleShowsTheNormalPicture) {
    const Surface s = Painted(ChooseStyle10Image(paint_state::Normal, false));
    // Columns 18 to 63 lie between the left blocks (0 to 17) and the right ones, which start at
    // W-17 = 64. Rows 12 and 13 lie above the bottom edge, which starts at H-11 = 14.
    for (int x = 18; x <= 63; ++x) {
        EXPECT_EQ(s.GetPixel(x, 12), kNormalCentre) << x;
        EXPECT_EQ(s.GetPixel(x, 13), kNormalCentre) << x;
    }
    // Starts one column earlier than the loop above, because the last column of the left blocks
    // has the same colours as the edges in these three rows.
    for (int x = 17; x <= 63; ++x) {
        EXPECT_EQ(s.GetPixel(x, 0), 0x0067696Au) << x;   // dark top outline
        EXPECT_EQ(s.GetPixel(x, 23), 0x00545454u) << x;  // dark bottom outline
        EXPECT_EQ(s.GetPixel(x, 24), 0x00C5C5C5u) << x;  // grey shadow
    }
}

TEST(Style10, PictureFollowsPaintStateAndFocus) {
    struct Case {
        int32_t state;
        bool focus;
        Color centre;
    };
    // Focus turns the normal picture into the hot one, for a disabled button too, but changes
    // nothing when the state is already Hot or Pressed.
    const Case cases[] = {
        {paint_state::Normal, false, kNormalCentre},   {paint_state::Normal, true, kHotCentre},
        {paint_state::Disabled, false, kNormalCentre}, {paint_state::Disabled, true, kHotCentre},
        {paint_state::Hot, false, kHotCentre},         {paint_state::Hot, true, kHotCentre},
        {paint_state::Pressed, false, kPressedCentre}, {paint_state::Pressed, true, kPressedCentre},
    };
    for (const Case& c : cases) {
        const Surface s = Painted(ChooseStyle10Image(c.state, c.focus));
        EXPECT_EQ(s.GetPixel(40, 12), c.centre) << c.state << " focus " << c.focus;
        // The first column to the right of the left blocks, so a picture whose middle starts too
        // late is noticed as well.
        EXPECT_EQ(s.GetPixel(18, 13), c.centre) << c.state << " focus " << c.focus;
    }
}

TEST(Style10, LeftOutPixelsShowTheSurfaceBackground) {
    // The second size shows that corners and holes keep their distance from the edges instead of
    // scaling.
    for (const auto& [w, h] : {std::pair{81, 25}, std::pair{120, 40}}) {
        // The normal picture leaves out the corners and its holes, the other two pictures the
        // corners alone.
        PixelSet normal = OutsideTheOutline(w, h);
        const PixelSet holes = NormalHoles(w, h);
        normal.insert(holes.begin(), holes.end());
        // Compares whole sets, so a pixel painted by mistake outside the outline fails just like
        // one left out inside it.
        EXPECT_EQ(Unpainted(Style10NormalImage(), w, h), normal) << w << "x" << h;
        EXPECT_EQ(Unpainted(Style10HotImage(), w, h), OutsideTheOutline(w, h)) << w << "x" << h;
        EXPECT_EQ(Unpainted(Style10PressedImage(), w, h), OutsideTheOutline(w, h)) << w << "x" << h;
    }
    // The holes show exactly the colour the surface was cleared to.
    for (Color background : {0x00FFFFFFu, 0x00D8E9ECu}) {
        // A second background rules out holes that were painted in white and merely look empty on
        // a white surface.
        const Surface s = Painted(Style10NormalImage(), 81, 25, background);
        for (const auto& [x, y] : NormalHoles(81, 25)) EXPECT_EQ(s.GetPixel(x, y), background) << x << "," << y;
    }
    // The bottom edge paints over the block's gap at column 17 of row H-6.
    EXPECT_EQ(Painted(Style10NormalImage(), 81, 25, 0x00123456).GetPixel(17, 19), 0x00FFFFFFu);
}

// The window shape keeps every pixel the three pictures paint and hides the
// pixels they leave out around the corners; inside it only the normal
// picture's twelve holes show the surface. Checked at every size from the
// smallest at which the corner blocks do not meet.
TEST(Style10, WindowShapeHoldsExactlyThePaintedPixels) {
    // 35 is the width of a left block (18 columns) plus a right one (17). The smallest height, 23,
    // is 13 + 10 rows in the normal picture and 11 + 12 in the other two.
    for (int w : {35, 36, 37, 48, 81, 200}) {
        for (int h : {23, 24, 25, 26, 33, 60}) {
            // One shape per size serves the three pictures, because it is asked for by style and
            // size alone. This works since their outer outlines are the same.
            const Region shape = ShapeRegionForStyle(10, static_cast<float>(w), static_cast<float>(h));
            for (const Named& image : AllImages()) {
                const PixelSet unpainted = Unpainted(image.image, w, h);
                // The std::string makes this a comparison of text. Two plain char pointers would
                // be compared by address.
                const PixelSet holes = image.name == std::string("normal") ? NormalHoles(w, h) : PixelSet{};
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        const bool painted = !unpainted.contains({x, y});
                        // The holes belong to the window even though nothing is painted there.
                        // Cutting them out of the shape would let whatever is behind the button
                        // show through.
                        const bool expected = painted || holes.contains({x, y});
                        // Tests both directions: a painted pixel cut off by the shape and an
                        // outside pixel kept by it.
                        EXPECT_EQ(shape.Contains(x, y), expected)
                            << image.name << " pixel " << x << "," << y << " at " << w << " x " << h;
                    }
                }
            }
        }
    }
}

TEST(Style10, CornerBlocksHaveTheirPixelCountsAndStayInTheirRectangles) {
    // Pixel offsets count from the corner the block belongs to, so right blocks have negative dx
    // and bottom blocks negative dy. A dx of -17 is column 64 at width 81.
    struct Block {
        const char* name;
        // A view into the image's own pixels, so the images have to outlive the table.
        std::span<const Style10Pixel> pixels;
        // Follows from the rectangle and the outline. The normal top-left block has 18 x 13 = 234
        // places, and the corner takes 6+5+3+3+2+1+1+1 = 22 of them, which leaves 212. The normal
        // bottom-left block has 180, less 14 for the corner and 5 for gaps, which leaves 161.
        size_t count;
        // Both ends of the ranges are included.
        int minDx, maxDx, minDy, maxDy;
    };
    const Style10Image& n = Style10NormalImage();
    const Style10Image& hot = Style10HotImage();
    const Style10Image& p = Style10PressedImage();
    const Block blocks[] = {
        {"normal top-left", n.topLeft, 212, 0, 17, 0, 12},
        {"normal top-right", n.topRight, 197, -17, -1, 0, 12},
        {"normal bottom-left", n.bottomLeft, 161, 0, 17, -10, -1},
        {"normal bottom-right", n.bottomRight, 145, -17, -1, -10, -1},
        {"hot top-left", hot.topLeft, 176, 0, 17, 0, 10},
        {"hot top-right", hot.topRight, 163, -17, -1, 0, 10},
        {"hot bottom-left", hot.bottomLeft, 202, 0, 17, -12, -1},
        {"hot bottom-right", hot.bottomRight, 187, -17, -1, -12, -1},
        {"pressed top-left", p.topLeft, 176, 0, 17, 0, 10},
        {"pressed top-right", p.topRight, 163, -17, -1, 0, 10},
        {"pressed bottom-left", p.bottomLeft, 202, 0, 17, -12, -1},
        {"pressed bottom-right", p.bottomRight, 187, -17, -1, -12, -1},
    };
    for (const Block& b : blocks) {
        // Painted alone at the origin (30, 30) on two backgrounds, exactly
        // count pixels take the block's colours.
        Surface white(60, 60, 0x00FFFFFF);
        // A pixel equal on the white and the black surface must have been set by the block, so
        // counting equal pixels counts the places covered, whatever their colours.
        Surface black(60, 60, 0x00000000);
        for (const Style10Pixel& px : b.pixels) {
            EXPECT_GE(px.dx, b.minDx) << b.name;
            EXPECT_LE(px.dx, b.maxDx) << b.name;
            EXPECT_GE(px.dy, b.minDy) << b.name;
            EXPECT_LE(px.dy, b.maxDy) << b.name;
            // Offsets run from -17 to 17, which around 30 gives 13 to 47 and stays well within the
            // 60 x 60 surface.
            white.SetPixel(30 + px.dx, 30 + px.dy, px.colour);
            black.SetPixel(30 + px.dx, 30 + px.dy, px.colour);
        }
        size_t painted = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) painted += white.GetPixel(x, y) == black.GetPixel(x, y) ? 1 : 0;
        EXPECT_EQ(painted, b.count) << b.name;
        // Together with the count of covered places this shows that no offset occurs twice: a
        // repeated one would add to the list but not to the places.
        EXPECT_EQ(b.pixels.size(), b.count) << b.name;
    }
}

TEST(Style10, TellingRowsShowAtTheDonateSize) {
    struct Row {
        const char* name;
        const Style10Image& image;
        // The row, and the column of the first colour listed. The others follow to the right
        // without gaps.
        int y, firstX;
        std::vector<Color> colours;
    };
    // Literal colours, unlike the tests that compare the pieces with each other, so a change made
    // consistently in the picture data is still noticed. The top rows start at column 6, the first
    // one inside the rounded corner.
    const Row rows[] = {
        {"normal top-left", Style10NormalImage(), 0, 6,
         {0xFEFEFE, 0xE6E6E6, 0xACACAC, 0x7A7A7A, 0x6C6C6C, 0x6B6B6B, 0x6F6F6F, 0x716F6F, 0x727070,
          0x676866, 0x6C6D6B, 0x67696A}},
        {"hot top-left", Style10HotImage(), 0, 6,
         {0xFEFEFE, 0xE6E5E5, 0xA9A5A5, 0x6C5E5E, 0x482729, 0x370D0C, 0x370706, 0x360605, 0x3A0606,
          0x410807, 0x450707, 0x450608}},
        {"pressed top-left", Style10PressedImage(), 0, 6,
         {0xFEFEFE, 0xE5E4E4, 0xA5A2A2, 0x675C5C, 0x422729, 0x300E0D, 0x300A09, 0x2F0908, 0x330909,
          0x390A0A, 0x3C0A0A, 0x3C090A}},
        {"normal top-right", Style10NormalImage(), 0, 81 - 17,
         {0x67696A, 0x666869, 0x716F6F, 0x6F6D6D, 0x6F706E, 0x727371, 0x6E6E6E, 0x707070, 0xA6A6A6,
          0xEEEEEE}},
        {"normal bottom outline", Style10NormalImage(), 23, 3,
         {0xFEFEFE, 0xF9F9F9, 0xECECEC, 0xDADADA, 0xC1C1C1, 0x9D9D9D, 0x7B7B7B, 0x5E5E5E, 0x535353,
          0x4D4D4D, 0x4B4B4B, 0x505050, 0x525252, 0x555555, 0x545454}},
    };
    for (const Row& r : rows) {
        const Surface s = Painted(r.image);
        for (size_t i = 0; i < r.colours.size(); ++i) {
            EXPECT_EQ(s.GetPixel(r.firstX + static_cast<int>(i), r.y), r.colours[i]) << r.name << " " << i;
        }
    }
    // The shadow in the last row is the same in the three pictures. These 13 colours cover columns
    // 5 to 17, from the first painted column to the end of the left block.
    const std::vector<Color> shadowLeft{0xFCFCFC, 0xF5F5F5, 0xEBEBEB, 0xE1E1E1, 0xD6D6D6, 0xCECECE, 0xC9C9C9,
                                        0xC7C7C7, 0xC7C7C7, 0xC6C6C6, 0xC6C6C6, 0xC5C5C5, 0xC5C5C5};
    // Columns 64 to 75, from the start of the right block to its last painted pixel in this row.
    const std::vector<Color> shadowRight{0xC5C5C5, 0xC5C5C5, 0xC6C6C6, 0xC6C6C6, 0xC6C6C6, 0xC9C9C9,
                                         0xCECECE, 0xD7D7D7, 0xE1E1E1, 0xECECEC, 0xF6F6F6, 0xFDFDFD};
    for (const Named& n : AllImages()) {
        const Surface s = Painted(n.image);
        for (size_t i = 0; i < shadowLeft.size(); ++i) EXPECT_EQ(s.GetPixel(5 + static_cast<int>(i), 24), shadowLeft[i]) << n.name;
        for (size_t i = 0; i < shadowRight.size(); ++i) EXPECT_EQ(s.GetPixel(64 + static_cast<int>(i), 24), shadowRight[i]) << n.name;
    }
}

// The colour of a block's pixel at the given offset, or nullopt.
std::optional<Color> BlockPixel(std::span<const Style10Pixel> block, int dx, int dy) {
    // Compares offsets as they are stored, so callers pass negative ones for right and bottom
    // blocks.
    for (const Style10Pixel& p : block)
        if (p.dx == dx && p.dy == dy) return p.colour;
    // A missing pixel is unequal to every colour, so the comparisons below also demand that the
    // pixel exists.
    return std::nullopt;
}

// True when the colours are equal or differ by 1 in a single channel: 0xEAE7E8 and 0xEAE8E8 pass,
// 0xEAE7E8 and 0xEAE8E9 do not.
bool OneStepFrom(Color a, Color b) {
    int channelsOff = 0;
    for (int shift : {0, 8, 16}) {
        // Converted to int before subtracting, because an unsigned difference would wrap around
        // when b's channel is the larger one.
        const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        if (d > 1) return false;
        channelsOff += d;
    }
    return channelsOff <= 1;
}

TEST(Style10, PiecesAgreeWhereTheyMeet) {
    for (const Named& n : AllImages()) {
        const Style10Image& im = n.image;
        // Told apart by address. The normal picture has shorter bottom blocks and gaps, so two of
        // the checks below treat it differently.
        const bool normal = &im == &Style10NormalImage();
        // Row 10 of the upper blocks has the colours that the side edges repeat downwards, so no
        // seam shows where the block ends and the edge begins.
        for (int x = 0; x < 18; ++x) EXPECT_EQ(BlockPixel(im.topLeft, x, 10), im.left[x]) << n.name << " x " << x;
        for (int i = 0; i < 17; ++i) EXPECT_EQ(BlockPixel(im.topRight, -17 + i, 10), im.right[i]) << n.name << " i " << i;
        // The normal picture's bottom blocks begin at row H-10 and have no row H-12 to compare.
        if (!normal) {
            for (int x = 0; x < 18; ++x) EXPECT_EQ(BlockPixel(im.bottomLeft, x, -12), im.left[x]) << n.name;
            for (int i = 0; i < 17; ++i) EXPECT_EQ(BlockPixel(im.bottomRight, -17 + i, -12), im.right[i]) << n.name;
        }
        // The top edge repeats column 17 of the left block and the first column of the right one,
        // so both must match it in its eleven rows.
        for (int y = 0; y <= 10; ++y) {
            EXPECT_EQ(BlockPixel(im.topLeft, 17, y), im.top[y]) << n.name << " y " << y;
            EXPECT_EQ(BlockPixel(im.topRight, -17, y), im.top[y]) << n.name << " y " << y;
        }
        // The bottom edge has eleven rows, but the normal picture's blocks reach up only ten.
        const int bottomRows = normal ? 10 : 11;
        for (int j = 1; j <= bottomRows; ++j) {
            // bottom[0] is row H-11 and bottom[10] the last row, so row H-j has index 11 - j.
            const Color expected = im.bottom[11 - j];
            // Both blocks have a gap here. On the left the bottom edge fills column 17, while on
            // the right column W-17 stays open and is listed in NormalHoles.
            if (normal && j == 6) {  // the left-out pixels of row H-6
                EXPECT_FALSE(BlockPixel(im.bottomLeft, 17, -6)) << n.name;
                EXPECT_FALSE(BlockPixel(im.bottomRight, -17, -6)) << n.name;
                continue;
            }
            EXPECT_EQ(BlockPixel(im.bottomLeft, 17, -j), expected) << n.name << " row H-" << j;
            EXPECT_EQ(BlockPixel(im.bottomRight, -17, -j), expected) << n.name << " row H-" << j;
        }
        // The innermost colours of the edges may miss the centre colour by one step, as the
        // picture's shading fades out there. A larger difference would show as a line around the
        // middle.
        for (Color c : {im.left[15], im.left[16], im.left[17], im.right[0], im.right[1], im.top[10]}) {
            EXPECT_TRUE(OneStepFrom(c, im.centre)) << n.name << std::hex << " " << c;
        }
    }
}

TEST(Style10, StretchingMovesOnlyTheFarPieces) {
    struct Case {
        int w, h, dw, dh;
    };
    // The last case starts at width 35, where the blocks touch and there is no middle column yet,
    // so the growth has to create one from the edge pieces.
    const Case cases[] = {{81, 25, 1, 0}, {81, 25, 9, 0}, {81, 25, 0, 1}, {81, 25, 0, 6}, {35, 24, 4, 3}};
    for (const Named& n : AllImages()) {
        for (const Case& c : cases) {
            const Surface base = Painted(n.image, c.w, c.h);
            const Surface big = Painted(n.image, c.w + c.dw, c.h + c.dh);
            // Source column or row in the base picture of a column or row of the big one:
            // the near part stays, the far part (from W-17 / H-11) moves, the
            // columns and rows in between repeat column W-18 / row H-12.
            auto sourceX = [&](int x) { return x < c.w - 17 ? x : (x >= c.w - 17 + c.dw ? x - c.dw : c.w - 18); };
            // From height 25 to 31, rows 0 to 13 stay, rows 14 to 19 repeat row 13, and row 20
            // shows the old row 14.
            auto sourceY = [&](int y) { return y < c.h - 11 ? y : (y >= c.h - 11 + c.dh ? y - c.dh : c.h - 12); };
            // Counted and checked once per case, so a shifted piece gives one message instead of
            // hundreds.
            int mismatches = 0;
            for (int y = 0; y < c.h + c.dh; ++y)
                for (int x = 0; x < c.w + c.dw; ++x)
                    if (big.GetPixel(x, y) != base.GetPixel(sourceX(x), sourceY(y))) ++mismatches;
            EXPECT_EQ(mismatches, 0) << n.name << " " << c.w << "x" << c.h << " +" << c.dw << "+" << c.dh;
        }
    }
}

TEST(Style10, PaintingIsTheSameEveryTime) {
    Surface s(81, 25, 0x00FFFFFF);
    PaintStyle10Image(s, Style10HotImage());
    // A deep copy, so the second painting cannot change the picture it is compared with.
    const QImage first = s.Image().copy();
    PaintStyle10Image(s, Style10HotImage());
    // Nothing is blended with what is already there: painting over the finished picture gives the
    // same pixels, and the corners still show the white background.
    EXPECT_EQ(s.Image(), first);
    EXPECT_EQ(s.BackColor(), 0x00FFFFFFu);  // the background colour is left alone
}

}  // namespace
}  // namespace qsc
