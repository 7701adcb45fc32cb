/*
 * Paints the style 7 button in two stages: ColoursFor turns the paint state, face colour, focus
 * and height into one set of colours and flags, and PaintStyle7 draws from that set. The gradients
 * go down first, then the outline and corners, the row lines and last the highlight band. Later
 * steps overwrite earlier ones, so their order is part of the look.
 */
#include "button/render/button_look.h"
#include "button/render/colours.h"
#include "button/render/gradients.h"
#include "button/render/pixel_sets.h"
#include "button/render/primitives.h"
#include "button/render/shaded_styles.h"
#include "platform/system_colors.h"

namespace qsc {
namespace {

using namespace paint_state;

// What the paint state decides in style 7.
struct Style7Colours {
    Color body;                      // F
    Color faceFirst, faceLast;       // the face gradient
    int32_t faceSteps;               // its steps, from the height
    Color leftFirst, leftLast;       // column 1
    Color rightFirst, rightLast;     // column w - 2
    Color outerCorners;
    bool rowLines;                   // the row 1 and row h - 2 lines
    Color row1, rowH2;
    bool band;
};

Style7Colours ColoursFor(int32_t state, Color face, bool hasFocus, int32_t h) {
    Style7Colours c{};
    switch (state) {
        case Hot: c.body = ShiftColor(face, 24); break;
        case Pressed: c.body = ShiftColor(face, -9); break;
        case Disabled: c.body = ShiftColor(face, 18); break;
        default: c.body = ShiftColor(face, 8); break;
    }
    // The gradient and column shifts start from the already shifted body, so the two combine: a
    // hot face begins at face shifted by 24, then by 16.
    const Color f = c.body;
    if (state == Pressed) {
        c.faceFirst = ShiftColor(f, -15);
        c.faceLast = f;
        c.faceSteps = h - 2;
        c.leftFirst = ShiftColor(f, -32);
        c.leftLast = ShiftColor(f, -5);
        c.rightFirst = ShiftColor(f, -21);
        c.rightLast = ShiftColor(f, 21);
    } else {
        const int amount = state == Hot ? 16 : 15;
        c.faceFirst = ShiftColor(f, amount);
        c.faceLast = ShiftColor(f, -amount);
        c.faceSteps = h - 3;
        c.leftFirst = ShiftColor(f, 21);
        c.leftLast = ShiftColor(f, -21);
        c.rightFirst = ShiftColor(f, -5);
        c.rightLast = ShiftColor(f, -32);
    }
    // The corners and row lines shift from face itself, not from the body, so the body's change of
    // shade does not reach them.
    c.outerCorners = ShiftColor(face, state == Disabled ? 5 : -21);
    // Hot draws no row lines: the band covers the same pixels.
    c.rowLines = state != Hot;
    if (state == Pressed) {
        c.row1 = ShiftColor(face, -21);
        c.rowH2 = ShiftColor(face, 8);
    } else {
        c.row1 = ShiftColor(face, 21);
        c.rowH2 = ShiftColor(face, -37);
    }
    // Focus counts only in the normal state; pressed and disabled get no band even with it.
    c.band = state == Hot || (state == Normal && hasFocus);
    return c;
}

}  // namespace

void PaintStyle7(Surface& s, const ButtonLook& look) {
    const int32_t paintState = look.paintState;
    const int32_t w = s.Width();
    const int32_t h = s.Height();
    const bool custom = look.useCustomColors;
    const Color face = FaceColor(look);
    const Style7Colours c = ColoursFor(paintState, face, look.hasFocus, h);
    const bool pressed = paintState == Pressed;

    if (!pressed) s.SetBackColor(c.body);
    GradientRows(s, c.faceFirst, c.faceLast, 1, 1, w - 2, c.faceSteps);
    auto leftColumn = [&] { GradientRows(s, c.leftFirst, c.leftLast, 1, 2, 2, h - 5); };
    auto rightColumn = [&] { GradientRows(s, c.rightFirst, c.rightLast, w - 2, 2, w - 3, h - 5); };
    // Columns 1 and w - 2 coincide only at w = 3, where the one drawn last shows.
    if (pressed) {
        rightColumn();
        leftColumn();
    } else {
        leftColumn();
        rightColumn();
    }
    // The right column of the outline runs the full height, the left one
    // rows 2 .. h - 3.
    const Color outline = ShiftColor(c.body, -96);
    // DrawLine leaves out its end point: with w = 20 this fills columns 2 to 17.
    DrawLine(s, 2, 0, w - 2, 0, outline);
    DrawLine(s, 0, 2, 0, h - 2, outline);
    DrawLine(s, 2, h - 1, w - 2, h - 1, outline);
    DrawLine(s, w - 1, 0, w - 1, h, outline);
    SetPixels(s, InnerCorners(w, h), outline);
    // Set after the right column of the outline, which runs through rows 0 and h - 1, so the
    // corner colour wins wherever the two overlap.
    SetPixels(s, OuterCorners(w, h), c.outerCorners);
    if (c.rowLines) {
        if (pressed) {
            DrawLine(s, 2, h - 2, w - 2, h - 2, c.rowH2);
            DrawLine(s, 2, 1, w - 2, 1, c.row1);
        } else {
            DrawLine(s, 2, 1, w - 2, 1, c.row1);
            DrawLine(s, 2, h - 2, w - 2, h - 2, c.rowH2);
        }
    }
    if (c.band) {
        const Color sel = custom ? look.highlightColor : GetSysColor(COLOR_HIGHLIGHT);
        const Color light = ShiftColor(sel, 21);
        // With the focus at rest, the band covers the row lines just drawn, so it has to come
        // after them.
        DrawLine(s, 2, 1, w - 2, 1, light);
        DrawLine(s, 1, 2, w - 1, 2, light);
        DrawLine(s, 1, h - 3, w - 1, h - 3, ShiftColor(sel, -5));
        DrawLine(s, 2, h - 2, w - 2, h - 2, ShiftColor(sel, -21));
    }
}

}  // namespace qsc
