#include "button/render/style5.h"

#include <array>

#include "button/render/button_look.h"
#include "button/render/colours.h"
#include "button/render/gradients.h"
#include "button/render/pixel_sets.h"
#include "button/render/primitives.h"
#include "platform/system_colors.h"

namespace qsc {
namespace {

using namespace paint_state;

// The dark outline with its rounded-off corners, shared by the fixed-colour
// states that have a face.
void FixedOutline(Surface& s, int32_t w, int32_t h) {
    constexpr Color kOutline = 0x743C00;
    DrawLine(s, 1, 0, w - 1, 0, kOutline);
    DrawLine(s, 0, 1, 0, h - 1, kOutline);
    DrawLine(s, w - 1, 1, w - 1, h - 1, kOutline);
    DrawLine(s, 1, h - 1, w - 1, h - 1, kOutline);
    SetPixels(s, InnerCorners(w, h), 0x906E48);
    SetPixels(s, OuterCorners(w, h), 0xA28B6A);
    SetPixels(s, SecondRingCorners(w, h), 0xCAC7BF);
}

// The two-pixel inner frame: rows 1, 2, h - 3 and h - 2, columns 1-2 and
// w - 3 .. w - 2.
void InnerFrame(Surface& s, int32_t w, int32_t h, Color row1, Color row2, Color rowH3, Color rowH2) {
    DrawLine(s, 2, 1, w - 2, 1, row1);
    DrawLine(s, 2, 2, w - 2, 2, row2);
    DrawLine(s, 2, h - 3, w - 2, h - 3, rowH3);
    DrawLine(s, 2, h - 2, w - 2, h - 2, rowH2);
    GradientRows(s, row2, rowH3, 1, 2, 3, h - 5);
    GradientRows(s, row2, rowH3, w - 3, 2, w - 1, h - 5);
}

}  // namespace

void PaintStyle5(Surface& s, const ButtonLook& look) {
    const int32_t paintState = look.paintState;
    const int32_t w = s.Width();
    const int32_t h = s.Height();
    if (paintState == Disabled) {
        // A flat pale face (it replaces the button face set for every state).
        s.SetBackColor(0xEAF4F5);
        DrawBox(s, 0, 0, w - 1, h - 1, 0xBAC7C9);
        SetPixels(s, DisabledCorners(w, h), 0xC7D5D8);
        return;
    }
    s.SetBackColor(GetSysColor(COLOR_BTNFACE));
    if (paintState == Pressed) {
        // Dark at the top and on the left.
        GradientRows(s, 0xC1CCD1, 0xDCE3E4, 2, 1, w - 1, 4);
        GradientRows(s, 0xDCE3E4, 0xDBE2E3, 2, 4, w - 1, h - 8);
        GradientRows(s, 0xDBE2E3, 0xEEF1F2, 3, h - 4, w - 1, 3);
        GradientRows(s, 0xCED8DA, 0xDBE2E3, 1, 3, 2, h - 5);
        GradientRows(s, 0xCED8DA, 0xDBE2E3, 2, 4, 3, h - 7);
    } else {
        GradientRows(s, 0xFBFCFC, 0xF0F0F0, 1, 1, w - 2, 4);
        GradientRows(s, 0xF9FAFA, 0xEAF0F0, 1, 4, w - 2, h - 8);
        GradientRows(s, 0xE6EBEB, 0xC5D0D6, 1, h - 4, w - 2, 3);
        GradientRows(s, 0xFAFBFB, 0xDAE2E4, w - 3, 3, w - 2, h - 5);
        GradientRows(s, 0xF2F4F5, 0xCDD7DB, w - 2, 3, w - 1, h - 5);
    }
    FixedOutline(s, w, h);
    if (paintState == Hot) {
        InnerFrame(s, w, h, 0xCFF0FF, 0x89D8FD, 0x30B3F8, 0x1097E5);
    } else if (paintState == Normal &&
               (look.hasFocus || look.displayAsDefault)) {
        // The bottom row comes first here; the rows do not overlap at any
        // size that has room for a frame, but the order is kept anyway.
        DrawLine(s, 2, h - 2, w - 2, h - 2, 0xEE8269);
        DrawLine(s, 2, 1, w - 2, 1, 0xFFE7CE);
        DrawLine(s, 2, 2, w - 2, 2, 0xF6D4BC);
        DrawLine(s, 2, h - 3, w - 2, h - 3, 0xE4AD89);
        GradientRows(s, 0xF6D4BC, 0xE4AD89, 1, 2, 3, h - 5);
        GradientRows(s, 0xF6D4BC, 0xE4AD89, w - 3, 2, w - 1, h - 5);
    }
}

void PaintStyle5Custom(Surface& s, const ButtonLook& look) {
    const int32_t paintState = look.paintState;
    const int32_t w = s.Width();
    const int32_t h = s.Height();
    const Color b = look.backColor;
    auto shift = [b](int amount) { return ShiftColor(b, amount); };
    if (paintState == Disabled) {
        s.SetBackColor(b);
        DrawBox(s, 0, 0, w - 1, h - 1, shift(-64));
        SetPixels(s, DisabledCorners(w, h), shift(-53));
        return;
    }
    if (paintState == Pressed) {
        // The surface keeps the background colour of the previous paint.
        GradientRows(s, shift(-37), shift(-21), 2, 1, w - 1, 4);
        GradientRows(s, shift(-21), shift(-5), 2, 4, w - 1, h - 8);
        GradientRows(s, shift(-5), shift(5), 3, h - 4, w - 1, 3);
        GradientRows(s, shift(-32), shift(-22), 1, 3, 2, h - 5);
        GradientRows(s, shift(-24), shift(-15), 2, 4, 3, h - 7);
        s.SetPixel(1, 2, shift(-48));
        s.SetPixel(2, 1, shift(-48));
        s.SetPixel(2, h - 2, shift(-5));
        s.SetPixel(1, h - 3, shift(-16));
        s.SetPixel(w - 2, h - 3, shift(18));
        s.SetPixel(w - 3, h - 2, shift(8));
        s.SetPixel(w - 3, 1, shift(-48));
        s.SetPixel(w - 2, 2, shift(-37));
        const Color outline = shift(-128);
        DrawLine(s, 1, 0, w - 1, 0, outline);
        DrawLine(s, 0, 1, 0, h - 1, outline);
        DrawLine(s, w - 1, 1, w - 1, h - 1, outline);
        DrawLine(s, 1, h - 1, w - 1, h - 1, outline);
        SetPixels(s, InnerCorners(w, h), shift(-96));
        return;
    }
    // Normal and Hot.
    s.SetBackColor(b);
    GradientRows(s, b, shift(-15), 1, 1, w - 2, h - 3);
    GradientRows(s, shift(21), shift(-21), 1, 2, 2, h - 5);
    GradientRows(s, shift(-5), shift(-32), w - 2, 2, w - 3, h - 5);
    DrawLine(s, 2, 1, w - 2, 1, shift(5));
    DrawLine(s, 1, 2, w - 1, 2, shift(2));
    DrawLine(s, 2, h - 4, w - 2, h - 4, shift(-16));
    DrawLine(s, 2, h - 3, w - 2, h - 3, shift(-24));
    DrawLine(s, 2, h - 2, w - 2, h - 2, shift(-37));
    // The right column of the outline runs the full height, the left one
    // only rows 2 .. h - 3.
    const Color outline = shift(-128);
    DrawLine(s, 2, 0, w - 2, 0, outline);
    DrawLine(s, 0, 2, 0, h - 2, outline);
    DrawLine(s, 2, h - 1, w - 2, h - 1, outline);
    DrawLine(s, w - 1, 0, w - 1, h, outline);
    SetPixels(s, InnerCorners(w, h), outline);
    SetPixels(s, OuterCorners(w, h), shift(-21));
    const bool hot = paintState == Hot;
    if (hot || (paintState == Normal && look.hasFocus && look.showFocus)) {
        const Color d = hot ? look.highlightColor : GetSysColor(COLOR_HIGHLIGHT);
        InnerFrame(s, w, h, ShiftColor(d, 85), ShiftColor(d, 69), ShiftColor(d, 16), d);
    }
}

}  // namespace qsc
