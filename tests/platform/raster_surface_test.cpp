// Pixel rules of the Surface: set/get with clipping, lines (end point left
// out, diagonals, reversed directions), fills, outlined boxes, resize.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/raster/surface.h"
#include "support/surface_picture.h"

namespace qsc {
namespace {

constexpr Color kBack = 0x00FFFFFF;
constexpr Color kInk = 0x00123456;

// The surface as rows of '#' (ink) and '.' (anything else), top row first.
std::string Picture(const Surface& s) { return SurfacePicture(s, {{kInk, '#'}}); }

std::vector<std::pair<int, int>> InkedPixels(const Surface& s) {
    std::vector<std::pair<int, int>> inked;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) == kInk) inked.emplace_back(x, y);
    return inked;
}

TEST(Surface, SetAndGetPixelClipAtTheBorder) {
    Surface s(4, 3, kBack);
    EXPECT_EQ(s.GetPixel(0, 0), kBack);
    s.SetPixel(3, 2, 0x00ABCDEF);
    EXPECT_EQ(s.GetPixel(3, 2), 0x00ABCDEFu);
    // Only the low three bytes reach a pixel.
    s.SetPixel(0, 0, 0x7F010203);
    EXPECT_EQ(s.GetPixel(0, 0), 0x00010203u);
    const struct {
        int x, y;
    } outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {-100000, 5}, {INT32_MAX, INT32_MIN}};
    for (const auto& p : outside) {
        s.SetPixel(p.x, p.y, kInk);  // must not write anywhere
        EXPECT_EQ(s.GetPixel(p.x, p.y), kInvalidColor) << p.x << "," << p.y;
    }
    EXPECT_TRUE(InkedPixels(s).empty());
}

TEST(Surface, ColoursSurviveTheQtBoundaryBothWays) {
    Surface s(1, 1);
    s.SetPixel(0, 0, Rgb(0x11, 0x22, 0x33));
    EXPECT_EQ(s.Image().pixel(0, 0), 0xFF112233u);  // Qt: 0xAARRGGBB
    EXPECT_EQ(s.GetPixel(0, 0), 0x00332211u);       // ours: 0x00BBGGRR
}

TEST(Surface, LinesLeaveOutTheirEndPoint) {
    const struct {
        int x1, y1, x2, y2;
        std::vector<std::pair<int, int>> pixels;  // sorted by row, then column
    } cases[] = {
        {1, 1, 1, 1, {}},                                  // a point draws nothing
        {0, 2, 4, 2, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},    // rightwards
        {4, 2, 0, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},    // leftwards
        {2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}}},            // downwards
        {2, 3, 2, 0, {{2, 1}, {2, 2}, {2, 3}}},            // upwards
        {3, 5, 3, 4, {{3, 5}}},                            // one pixel, start only
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},            // diagonal down-right
        {3, 3, 0, 0, {{1, 1}, {2, 2}, {3, 3}}},            // its reverse
        {4, 0, 1, 3, {{4, 0}, {3, 1}, {2, 2}}},            // diagonal down-left
        {1, 3, 4, 0, {{3, 1}, {2, 2}, {1, 3}}},            // up-right
        {0, 0, 1, 1, {{0, 0}}},                            // shortest diagonal
    };
    for (const auto& c : cases) {
        Surface s(6, 6, kBack);
        s.DrawLine(c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_EQ(InkedPixels(s), c.pixels) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
}

TEST(Surface, ShallowLinesRoundTiesUpAndCoverTheSamePixelsBothWays) {
    // (0,0)-(4,2): the ideal line passes exactly between two rows at x = 1
    // and x = 3; ties take the smaller y.
    Surface forward(5, 3, kBack);
    forward.DrawLine(0, 0, 4, 2, kInk);
    EXPECT_EQ(Picture(forward),
              "##...\n"
              "..##.\n"
              ".....\n");
    Surface backward(5, 3, kBack);
    backward.DrawLine(4, 2, 0, 0, kInk);
    EXPECT_EQ(Picture(backward),
              ".#...\n"
              "..##.\n"
              "....#\n");
    // A steep line, y-major: ties take the smaller x.
    Surface steep(3, 5, kBack);
    steep.DrawLine(0, 0, 2, 4, kInk);
    EXPECT_EQ(Picture(steep),
              "#..\n"
              "#..\n"
              ".#.\n"
              ".#.\n"
              "...\n");
    // Not a tie: 1/3 and 2/3 of a pixel round to the nearer row.
    Surface third(4, 2, kBack);
    third.DrawLine(0, 0, 3, 1, kInk);
    EXPECT_EQ(Picture(third),
              "##..\n"
              "..#.\n");
}

TEST(Surface, LinesClipWithoutWrapping) {
    Surface s(4, 4, kBack);
    s.DrawLine(-10, 1, 100, 1, kInk);         // passes through
    s.DrawLine(2, -1000000, 2, 1000000, kInk);
    s.DrawLine(-2, -2, 6, 6, kInk);           // diagonal entering and leaving
    EXPECT_EQ(Picture(s),
              "#.#.\n"
              "####\n"
              "..#.\n"
              "..##\n");
    Surface far(3, 3, kBack);
    far.DrawLine(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, kInk);  // huge, exact arithmetic
    far.DrawLine(INT32_MAX, 0, INT32_MIN, 0, kInk);
    EXPECT_EQ(Picture(far),
              "###\n"
              ".#.\n"
              "..#\n");
}

TEST(Surface, LongShallowLinesKeepTheirTiesFarFromTheStart) {
    // Slope 1/2 through (0, 0), starting 2^29 columns to the left: the ties
    // at x = 1 and x = 3 still take the smaller row, and the steep mirror
    // image the smaller column.
    const int32_t far = 1 << 29;
    Surface shallow(4, 2, kBack);
    shallow.DrawLine(-far, -far / 2, far, far / 2, kInk);
    EXPECT_EQ(Picture(shallow),
              "##..\n"
              "..##\n");
    Surface steep(2, 4, kBack);
    steep.DrawLine(-far / 2, -far, far / 2, far, kInk);
    EXPECT_EQ(Picture(steep),
              "#.\n"
              "#.\n"
              ".#\n"
              ".#\n");
}

TEST(Surface, FillRectExcludesRightAndBottom) {
    const struct {
        Rect rect;
        const char* picture;
    } cases[] = {
        {{1, 1, 3, 2}, "....\n.##.\n....\n"},
        {{0, 0, 4, 3}, "####\n####\n####\n"},
        {{-5, -5, 1, 1}, "#...\n....\n....\n"},  // clipped
        {{2, 2, 2, 3}, "....\n....\n....\n"},    // zero width
        {{3, 1, 1, 2}, "....\n....\n....\n"},    // right < left
        {{1, 2, 3, 1}, "....\n....\n....\n"},    // bottom < top
    };
    for (const auto& c : cases) {
        Surface s(4, 3, kBack);
        s.FillRect(c.rect, kInk);
        EXPECT_EQ(Picture(s), c.picture) << c.rect.left << "," << c.rect.top << ","
                                         << c.rect.right << "," << c.rect.bottom;
    }
}

TEST(Surface, BoxOutlineCoversTheInclusiveRing) {
    const struct {
        int x, y, w, h;
        const char* picture;
    } cases[] = {
        {0, 0, 0, 0, "....\n....\n....\n"},  // nothing
        {0, 0, 1, 1, "##..\n##..\n....\n"},  // a 2 x 2 square
        {0, 0, 3, 2, "####\n#..#\n####\n"},  // the outermost ring of 4 x 3
        {1, 0, 0, 2, ".#..\n.#..\n.#..\n"},  // zero width: one column
        {3, 2, -2, -2, ".###\n.#.#\n.###\n"},  // negative sizes go left and up
    };
    for (const auto& c : cases) {
        Surface s(4, 3, kBack);
        s.DrawBox(c.x, c.y, c.w, c.h, kInk);
        EXPECT_EQ(Picture(s), c.picture) << c.x << "," << c.y << "," << c.w << "," << c.h;
    }
}

TEST(Surface, BlitCopiesPixelsUnscaledAndClipped) {
    QImage source(3, 2, QImage::Format_ARGB32);
    source.fill(0x00000000);  // fully transparent black still lands as black
    source.setPixel(0, 0, 0xFF563412);
    source.setPixel(2, 1, 0x80563412);
    Surface s(4, 3, kBack);
    s.Blit(2, 1, source);  // the third column falls outside
    EXPECT_EQ(s.GetPixel(2, 1), kInk);
    EXPECT_EQ(s.GetPixel(3, 1), 0u);
    EXPECT_EQ(s.GetPixel(3, 2), 0u);
    EXPECT_EQ(s.GetPixel(1, 1), kBack);
    EXPECT_EQ(s.GetPixel(2, 0), kBack);
    Surface corner(2, 2, kBack);
    corner.Blit(-2, -1, source);  // only source pixel (2, 1) lands, at (0, 0)
    EXPECT_EQ(corner.GetPixel(0, 0), kInk);
    EXPECT_EQ(corner.GetPixel(1, 0), kBack);
    EXPECT_EQ(corner.GetPixel(0, 1), kBack);
    QImage indexed(1, 1, QImage::Format_Indexed8);
    indexed.setColorTable({0xFF010203});
    indexed.setPixel(0, 0, 0);
    corner.Blit(1, 1, indexed);
    EXPECT_EQ(corner.GetPixel(1, 1), 0x00030201u);
}

TEST(Surface, BackColorRepaintsAndResizeKeepsWhatFits) {
    Surface s(3, 2, kBack);
    s.SetPixel(0, 0, kInk);
    s.SetBackColor(0x00010203);
    EXPECT_EQ(s.BackColor(), 0x00010203u);
    EXPECT_EQ(s.GetPixel(0, 0), 0x00010203u);  // setting it repainted everything
    s.SetPixel(1, 1, kInk);
    s.Resize(4, 3);
    EXPECT_EQ(s.Width(), 4);
    EXPECT_EQ(s.Height(), 3);
    EXPECT_EQ(s.GetPixel(1, 1), kInk);
    EXPECT_EQ(s.GetPixel(3, 2), 0x00010203u);
    s.Resize(1, 1);
    EXPECT_EQ(s.GetPixel(1, 1), kInvalidColor);
    s.Cls();
    EXPECT_EQ(s.GetPixel(0, 0), 0x00010203u);
    s.Resize(-3, 5);  // negative counts as empty
    EXPECT_EQ(s.Width(), 0);
    EXPECT_EQ(s.GetPixel(0, 0), kInvalidColor);
}

// The batch forms draw exactly what the single calls draw, clipping included,
// and never write into a copy that shares the pixels.
TEST(Surface, BatchLinesAndPixelsMatchTheSingleCalls) {
    const std::vector<Color> colours = {0x00010203, 0x00A0B0C0, 0x00FF0000, 0x0000FF00, 0x000000FF};
    const struct {
        int a1, a2, start;
    } cases[] = {{1, 6, 0}, {6, 1, 1}, {-3, 4, -2}, {5, 12, 5}, {3, 3, 0}, {-5, -1, 2}, {2, 9, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a1 << " -> " << c.a2 << " from " << c.start);
        Surface rows(8, 7, kBack);
        Surface rowsByLine(8, 7, kBack);
        const Surface shared = rows;
        rows.DrawRowLines(c.a1, c.a2, c.start, colours);
        for (size_t i = 0; i < colours.size(); ++i)
            rowsByLine.DrawLine(c.a1, c.start + static_cast<int>(i), c.a2, c.start + static_cast<int>(i), colours[i]);
        EXPECT_EQ(rows.Image(), rowsByLine.Image());
        EXPECT_EQ(shared.Image(), Surface(8, 7, kBack).Image());

        Surface columns(7, 8, kBack);
        Surface columnsByLine(7, 8, kBack);
        columns.DrawColumnLines(c.start, c.a1, c.a2, colours);
        for (size_t i = 0; i < colours.size(); ++i)
            columnsByLine.DrawLine(c.start + static_cast<int>(i), c.a1, c.start + static_cast<int>(i), c.a2, colours[i]);
        EXPECT_EQ(columns.Image(), columnsByLine.Image());
    }
    struct Offset {
        int8_t dx, dy;
        Color colour;
    };
    const Offset offsets[] = {{0, 0, kInk}, {-1, -1, 0x00112233}, {3, -2, 0x00445566}, {9, 1, kInk}, {-7, 0, kInk}};
    for (const auto& [ox, oy] : {std::pair{0, 0}, {4, 3}, {7, 5}}) {
        Surface batch(6, 5, kBack);
        Surface single(6, 5, kBack);
        const Surface shared = batch;
        batch.SetPixelsAt(ox, oy, std::span<const Offset>(offsets));
        for (const Offset& o : offsets) single.SetPixel(ox + o.dx, oy + o.dy, o.colour);
        EXPECT_EQ(batch.Image(), single.Image()) << ox << "," << oy;
        EXPECT_EQ(shared.Image(), Surface(6, 5, kBack).Image());
    }
}

TEST(Surface, VerticalLinesCoverTheirColumnOnly) {
    const struct {
        int x, y1, y2;
        const char* picture;
    } cases[] = {
        {1, 0, 3, ".#..\n.#..\n.#..\n....\n"},
        {2, 3, 0, "....\n..#.\n..#.\n..#.\n"},
        {0, -5, 2, "#...\n#...\n....\n....\n"},
        {3, 2, 99, "....\n....\n...#\n...#\n"},
        {4, 0, 3, "....\n....\n....\n....\n"},
    };
    for (const auto& c : cases) {
        Surface s(4, 4, kBack);
        s.DrawLine(c.x, c.y1, c.x, c.y2, kInk);
        EXPECT_EQ(Picture(s), c.picture) << c.x << ": " << c.y1 << " -> " << c.y2;
    }
}

}  // namespace
}  // namespace qsc
