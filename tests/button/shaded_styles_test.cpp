// Styles 7, 8 and 9, whose colours are channel shifts of the face, accent or
// selection colour: telling pixels in every paint state, with and without the
// focus and custom colours, at the program's button size and at an odd size.
#include <gtest/gtest.h>

#include <cmath>

#include "button/render/colours.h"
#include "drawn_style_support.h"

namespace qsc {
namespace {

using namespace testing;
using namespace paint_state;

Color Sh(Color c, int amount) { return ShiftColor(c, amount); }

const int32_t kAllStates[] = {Normal, Hot, Pressed, Disabled};

// The system colours, then custom colours near black and near white, where
// the shifts clamp at 0 and 255.
struct Colouring {
    bool custom;
    Color back, highlight;
};
const Colouring kClampingColourings[] = {{false, 0, 0}, {true, 0x100A05, 0x30A0F0}, {true, 0xFAF5F0, 0x0050FF}};

// Style 7 -------------------------------------------------------------------

// The pixels of style 7 that every size shares, worked out from the state's
// table: body F, outline F - 96, corner pixels, row lines or the band.
std::vector<Px> Style7Pixels(int32_t state, Color face, Color sel, bool focus, Color cleared) {
    const Color f = Sh(face, state == Hot ? 24 : state == Pressed ? -9 : state == Disabled ? 18 : 8);
    const Color o = Sh(f, -96);
    const Color corner = Sh(face, state == Disabled ? 5 : -21);
    const Color bg = state == Pressed ? cleared : f;
    std::vector<Px> px = {
        {0, 0, bg}, {0, -1, bg},  // left of the outline's corners
        {kMid, 0, o}, {0, kMid, o}, {kMid, -1, o}, {-1, kMid, o}, {-1, 0, o}, {-1, -1, o},
        {1, 1, o}, {1, -2, o}, {-2, 1, o}, {-2, -2, o},
        {1, 0, corner}, {-2, 0, corner}, {0, 1, corner}, {0, -2, corner},
        {1, -1, corner}, {-2, -1, corner}, {-1, 1, corner}, {-1, -2, corner},
    };
    const bool band = state == Hot || (state == Normal && focus);
    if (band) {
        px.insert(px.end(), {{kMid, 1, Sh(sel, 21)}, {2, 1, Sh(sel, 21)}, {kMid, 2, Sh(sel, 21)},
                             {1, 2, Sh(sel, 21)}, {-2, 2, Sh(sel, 21)}, {kMid, -3, Sh(sel, -5)},
                             {1, -3, Sh(sel, -5)}, {-2, -3, Sh(sel, -5)}, {kMid, -2, Sh(sel, -21)}});
        return px;
    }
    const bool pressed = state == Pressed;
    const Color row1 = Sh(face, pressed ? -21 : 21);
    const Color rowH2 = Sh(face, pressed ? 8 : -37);
    px.insert(px.end(), {{kMid, 1, row1}, {2, 1, row1}, {-3, 1, row1}, {kMid, -2, rowH2}});
    // Side columns 1 and w - 2, rows 2 .. h - 3.
    if (pressed) {
        px.insert(px.end(), {{1, 2, Sh(f, -32)}, {1, -3, Sh(f, -5)}, {-2, 2, Sh(f, -21)},
                             {-2, -3, Sh(f, 21)}});
    } else {
        px.insert(px.end(), {{1, 2, Sh(f, 21)}, {1, -3, Sh(f, -21)}, {-2, 2, Sh(f, -5)},
                             {-2, -3, Sh(f, -32)}});
    }
    return px;
}

TEST(Style7, EveryStateWithAndWithoutFocus) {
    KnownSystemColors colors;
    constexpr Color kCleared = 0x123456;
    for (const Size size : kSizes) {
        for (const Colouring& c : kClampingColourings) {
            for (const int32_t state : kAllStates) {
                for (const bool focus : {false, true}) {
                    // ShowFocus does not matter to style 7.
                    const Look look{.style = 7, .state = state, .custom = c.custom, .back = c.back,
                                    .highlight = c.highlight, .focus = focus, .showFocus = !focus};
                    SCOPED_TRACE(::testing::Message() << "state " << state << " focus " << focus
                                                      << " custom " << c.custom << " at " << size.w);
                    const Color face = c.custom ? c.back : kFace;
                    const Color sel = c.custom ? c.highlight : kHighlight;
                    const Surface s = PaintLook(look, size.w, size.h, kCleared);
                    ExpectPixels(s, Style7Pixels(state, face, sel, focus, kCleared));
                    // The face gradient between the side columns.
                    const Color f = Sh(face, state == Hot ? 24 : state == Pressed ? -9
                                                           : state == Disabled ? 18 : 8);
                    const Color expected =
                        state == Pressed ? GradientLine(Sh(f, -15), f, size.h - 2, size.h / 2 - 1)
                        : state == Hot   ? GradientLine(Sh(f, 16), Sh(f, -16), size.h - 3, size.h / 2 - 1)
                                         : GradientLine(Sh(f, 15), Sh(f, -15), size.h - 3, size.h / 2 - 1);
                    EXPECT_EQ(s.GetPixel(size.w / 2, size.h / 2), expected);
                }
            }
        }
    }
}

TEST(Style7, ShiftsClampAndFollowOneAnother) {
    KnownSystemColors colors;
    SystemColors::Instance().Override(COLOR_BTNFACE, 0xF0F0F0);
    struct ClampCase {
        Look look;
        std::vector<Px> pixels;
    } const cases[] = {
        // A button face of F0F0F0: idle body F8F8F8 in a 989898 outline, hot
        // body white in 9F9F9F; the band in shifts of the system highlight.
        {{.style = 7}, {{0, 0, 0xF8F8F8}, {kMid, 0, 0x989898}}},
        {{.style = 7, .state = Hot},
         {{0, 0, 0xFFFFFF}, {kMid, 0, 0x9F9F9F}, {kMid, 1, 0x7F391F}, {kMid, -3, 0x651F05},
          {kMid, -2, 0x550F00}}},
        // Near white: the outline is (B + 8) - 96, not B - 88.
        {{.style = 7, .custom = true, .back = 0xFAF5F0},
         {{0, 0, 0xFFFDF8}, {kMid, 0, 0x9F9D98}, {kMid, 1, 0xFFFFFF}, {1, 2, 0xFFFFFF},
          {-2, 2, 0xFAF8F3}}},
        // Near black.
        {{.style = 7, .custom = true, .back = 0x100A05},
         {{0, 0, 0x18120D}, {kMid, 0, 0x000000}, {1, 0, 0x000000}, {kMid, 1, 0x251F1A},
          {kMid, -2, 0x000000}}},
        {{.style = 7, .state = Pressed, .custom = true, .back = 0x100A05},
         {{1, 2, 0x000000}, {-2, -3, 0x1C1615}, {kMid, -2, 0x18120D}}},
    };
    for (const Size size : kSizes) {
        for (const ClampCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "state " << c.look.state << " custom " << c.look.custom);
            ExpectPixels(PaintLook(c.look, size.w, size.h), c.pixels);
        }
    }
}

// Style 8 -------------------------------------------------------------------

std::vector<Px> Style8Pixels(Color a, Color o, bool pressed) {
    const Color tl = pressed ? a : Sh(a, 96);
    const Color br = pressed ? Sh(a, 96) : a;
    const Color s = Sh(o, 21);
    const Color l = Sh(s, 15);
    return {
        // Panel colour where nothing else is drawn: the cut corners.
        {0, 0, a}, {1, 0, a}, {0, 1, a}, {-3, 0, a}, {-2, 0, a}, {-1, 0, a}, {-2, 1, a},
        {-1, 1, a}, {-1, 2, a}, {0, -3, a}, {0, -2, a}, {1, -2, a}, {0, -1, a}, {2, -1, a},
        {-2, -1, a}, {-1, -1, a}, {-1, -2, a},
        // Outline, body over columns 0 .. w - 2 and rows 0 .. h - 2.
        {2, 0, o}, {kMid, 0, o}, {-4, 0, o}, {0, 2, o}, {0, kMid, o}, {0, -4, o}, {2, -2, o},
        {kMid, -2, o}, {-4, -2, o}, {-2, 2, o}, {-2, kMid, o}, {-2, -4, o},
        {1, 1, o}, {1, -3, o}, {-3, 1, o}, {-3, -3, o},
        // Inner edges.
        {2, 1, tl}, {kMid, 1, tl}, {-4, 1, tl}, {1, 2, tl}, {1, kMid, tl}, {1, -4, tl},
        {2, -3, br}, {kMid, -3, br}, {-4, -3, br}, {-3, 2, br}, {-3, kMid, br}, {-3, -4, br},
        // The face gradient's first and last rows.
        {kMid, 2, Sh(a, pressed ? -15 : 15)}, {kMid, -4, Sh(a, pressed ? 15 : -15)},
        // Shadow and its two diagonals.
        {3, -1, s}, {kMid, -1, s}, {-5, -1, s}, {-1, 3, s}, {-1, kMid, s}, {-1, -5, s},
        {-4, -1, s}, {-3, -2, s}, {-2, -3, s}, {-1, -4, s},
        {-3, -1, l}, {-2, -2, l}, {-1, -3, l},
    };
}

TEST(Style8, EveryStateWithAndWithoutFocus) {
    KnownSystemColors colors;
    for (const Size size : kSizes) {
        for (const Colouring& c : kClampingColourings) {
            for (const int32_t state : kAllStates) {
                for (const bool focus : {false, true}) {
                    SCOPED_TRACE(::testing::Message() << "state " << state << " focus " << focus
                                                      << " custom " << c.custom << " at " << size.w);
                    const Look look{.style = 8, .state = state, .custom = c.custom, .back = c.back,
                                    .highlight = c.highlight, .focus = focus};
                    const Color face = c.custom ? c.back : kFace;
                    // A disabled panel looks like a hot one.
                    const Color a = state == Normal ? face : c.custom ? c.highlight : Sh(kFace, 15);
                    const Color o = Sh(face, focus && state != Pressed ? -96 : -48);
                    const Surface s = PaintLook(look, size.w, size.h);
                    ExpectPixels(s, Style8Pixels(a, o, state == Pressed));
                    EXPECT_EQ(s.BackColor(), a);
                }
            }
        }
    }
}

TEST(Style8, ShiftsClampAtBlackAndWhite) {
    KnownSystemColors colors;
    struct ClampCase {
        Look look;
        std::vector<Px> pixels;
    } const cases[] = {
        {{.style = 8, .custom = true, .back = 0xFAF5F0},
         {{kMid, 1, 0xFFFFFF}, {kMid, 2, 0xFFFFFF}, {kMid, -4, 0xEBE6E1}, {kMid, 0, 0xCAC5C0},
          {kMid, -1, 0xDFDAD5}, {-2, -2, 0xEEE9E4}}},
        {{.style = 8, .custom = true, .back = 0xFAF5F0, .focus = true},
         {{kMid, 0, 0x9A9590}, {kMid, -1, 0xAFAAA5}, {-2, -2, 0xBEB9B4}}},
        // Near black: the outline clamps to black and the shadow starts from there.
        {{.style = 8, .custom = true, .back = 0x100A05},
         {{kMid, 1, 0x706A65}, {kMid, 0, 0x000000}, {kMid, -1, 0x151515}, {-2, -2, 0x242424}}},
        // The lightened system face of a hot panel.
        {{.style = 8, .state = Hot}, {{0, 0, 0xD7DFE3}, {kMid, -3, 0xD7DFE3}}},
    };
    for (const Size size : kSizes) {
        for (const ClampCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "state " << c.look.state << " back " << c.look.back);
            ExpectPixels(PaintLook(c.look, size.w, size.h), c.pixels);
        }
    }
}

// Style 9 -------------------------------------------------------------------

// h / 2 - n rounded to nearest, halves to even.
int Half(int h, int n) { return static_cast<int>(std::nearbyint(h / 2.0 - n)); }

std::vector<Px> Style9Pixels(Color k, int h) {
    auto K = [k](int amount) { return Sh(k, amount); };
    return {
        // The base colour where nothing else is drawn.
        {1, kMid, k}, {1, 3, k}, {1, 0, k}, {2, 0, k}, {0, -3, k}, {-3, 0, k},
        // Column 0 and column w - 2: k + 128 down to k - 128 over rows 0 .. h - 4.
        {0, 0, K(128)}, {0, -4, K(-128)}, {-2, 0, K(128)}, {-2, -4, K(-128)},
        // Column w - 1: two gradients meeting at half(0).
        {-1, 0, K(128)}, {-1, Half(h, 0), K(-64)}, {-1, Half(h, 0) + Half(h, 4), K(-8)},
        // Top edge and row 1.
        {kMid, 0, K(48)}, {3, 0, K(48)}, {-4, 0, K(48)}, {1, 1, K(48)}, {4, 1, K(48)},
        {kMid, 1, k}, {-6, 1, k}, {-5, 1, K(48)}, {-2, 1, K(48)}, {6, 3, K(128)},
        // The face's first and last rows.
        {kMid, 2, K(32)}, {kMid, -4, K(-32)},
        // Upper bevel strokes on the left: first and last rows.
        {2, 4, k}, {2, 4 + Half(h, 7), K(-37)}, {3, 3, k}, {3, 3 + Half(h, 7), K(-53)},
        {4, 2, k}, {4, 2 + Half(h, 7), K(-37)}, {5, 2, K(37)},
        // Upper bevel strokes on the right.
        {-4, 4, k}, {-5, 3, k}, {-6, 2 + Half(h, 3), K(-37)}, {-7, 2 + Half(h, 4), K(5)},
        // Highlight streaks: first columns.
        {-11, 2, K(32)}, {-10, 3, K(32)}, {-9, 4, K(32)},
        // Bottom rows and the diagonal.
        {3, -1, K(-16)}, {kMid, -1, K(-16)}, {2, -2, K(-128)}, {kMid, -2, K(-128)},
        {kMid, -3, k}, {1, -3, K(-112)}, {-3, -3, K(-112)},
        {-4, -1, K(-21)}, {-3, -2, K(-21)}, {-2, -3, K(-21)},
        // Rounded lower-left corner of the face, first columns.
        {5, -5, K(-53)}, {4, -6, K(-56)}, {3, -7, K(-37)},
        {-15, -4, K(-32)}, {-7, -4, K(-53)},
    };
}

TEST(Style9, EveryStateIsTheSameShapeInItsBaseColour) {
    KnownSystemColors colors;
    const Colouring colourings[] = {{false, 0, 0}, {true, 0x604020, 0x2040A0}};
    for (const Size size : kSizes) {
        for (const Colouring& c : colourings) {
            for (const int32_t state : kAllStates) {
                SCOPED_TRACE(::testing::Message() << "state " << state << " custom " << c.custom
                                                  << " at " << size.w << " x " << size.h);
                const Color face = c.custom ? c.back : kFace;
                const Color accent = c.custom ? c.highlight : kFace;
                const Color k = state == Hot       ? Sh(accent, 1)
                                : state == Pressed ? Sh(accent, 24)
                                : state == Disabled ? Sh(face, 15)
                                                    : Sh(face, -15);
                const Surface s = PaintLook(
                    {.style = 9, .state = state, .custom = c.custom, .back = c.back, .highlight = c.highlight},
                    size.w, size.h);
                ExpectPixels(s, Style9Pixels(k, size.h));
                EXPECT_EQ(s.BackColor(), k);
            }
        }
    }
}

TEST(Style9, LeftBevelStrokesFollowTheRoundedHalves) {
    KnownSystemColors colors;
    // Columns 2 to 5, rows 2 .. h - 8: an upper and a lower stroke over the
    // base colour (column 5 over the face gradient), the lower one drawn
    // last. At h = 25 the upper strokes end at rows 10, 9, 8 and 10; at
    // h = 20 (half(7) = 3, half(4) = 6) at rows 7, 6, 5 and 8.
    struct Stroke {
        int first, last;  // shifts of the base colour
        int top, steps;
    };
    struct Column {
        int x;
        Stroke upper, lower;
    };
    struct Case {
        int h;
        Column columns[4];
    } const cases[] = {
        {25, {{2, {0, -37, 4, 6}, {-37, -32, 10, 8}},
              {3, {0, -53, 3, 6}, {-53, -32, 10, 10}},
              {4, {0, -37, 2, 6}, {-37, -32, 8, 12}},
              {5, {37, 5, 2, 8}, {5, -5, 8, 10}}}},
        {20, {{2, {0, -37, 4, 3}, {-37, -32, 8, 5}},
              {3, {0, -53, 3, 3}, {-53, -32, 7, 7}},
              {4, {0, -37, 2, 3}, {-37, -32, 6, 9}},
              {5, {37, 5, 2, 6}, {5, -5, 6, 7}}}},
    };
    for (const Case& c : cases) {
        const Color k = Sh(kFace, -15);
        const Surface s = PaintLook({.style = 9}, 81, c.h);
        for (const Column& column : c.columns) {
            std::vector<Color> expected(static_cast<size_t>(c.h), k);
            auto draw = [&](int first, int last, int top, int steps) {
                for (int i = 0; i <= steps; ++i)
                    expected[static_cast<size_t>(top + i)] = GradientLine(Sh(k, first), Sh(k, last), steps, i);
            };
            if (column.x == 5) draw(32, -32, 2, c.h - 6);
            draw(column.upper.first, column.upper.last, column.upper.top, column.upper.steps);
            draw(column.lower.first, column.lower.last, column.lower.top, column.lower.steps);
            for (int y = 2; y <= c.h - 8; ++y) {
                EXPECT_EQ(s.GetPixel(column.x, y), expected[static_cast<size_t>(y)])
                    << "column " << column.x << " row " << y << " at h " << c.h;
            }
        }
    }
}

TEST(Style9, ShiftsClampAtBlackAndWhite) {
    KnownSystemColors colors;
    struct ClampCase {
        Look look;
        std::vector<Px> pixels;
    } const cases[] = {
        {{.style = 9, .custom = true, .back = 0xFAF5F0},
         {{1, kMid, 0xEBE6E1}, {kMid, 0, 0xFFFFFF}, {0, 0, 0xFFFFFF}, {0, -4, 0x6B6661},
          {kMid, -1, 0xDBD6D1}, {1, -3, 0x7B7671}}},
        {{.style = 9, .state = Pressed, .custom = true, .highlight = 0xFAF5F0},
         {{1, kMid, 0xFFFFFF}, {kMid, -2, 0x7F7F7F}}},
        {{.style = 9, .custom = true, .back = 0x100A05},
         {{1, kMid, 0x010000}, {kMid, 0, 0x313030}, {kMid, -2, 0x000000}, {0, 0, 0x818080}}},
        {{.style = 9, .state = Hot, .custom = true, .highlight = 0x100A05},
         {{1, kMid, 0x110B06}, {kMid, -1, 0x010000}}},
    };
    for (const Size size : kSizes) {
        for (const ClampCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "state " << c.look.state << " at " << size.w);
            ExpectPixels(PaintLook(c.look, size.w, size.h), c.pixels);
        }
    }
}

TEST(ShadedStyles, MarginsForIconAndCaption) {
    KnownSystemColors colors;
    for (const auto& [style, margin] : {std::pair{5, 3}, {7, 4}, {8, 4}, {9, 6}}) {
        SkinButton button;
        MakeNew(button);
        button.ResizeControl(81, 25);
        button.State().IsShown = true;
        button.SetStyle(style);
        EXPECT_EQ(button.State().Margin, margin) << "style " << style;
    }
}

}  // namespace
}  // namespace qsc
