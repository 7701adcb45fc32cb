#include "button/render/button_look.h"
#include "button/render/colours.h"
#include "button/render/gradients.h"
#include "button/render/primitives.h"
#include "button/render/shaded_styles.h"
#include "platform/rounding.h"

namespace qsc {

void PaintStyle9(Surface& s, const ButtonLook& look) {
    const int32_t paintState = look.paintState;
    using namespace paint_state;
    const int32_t w = s.Width();
    const int32_t h = s.Height();
    // The state only chooses the base colour; hot and pressed are lighter
    // than the idle face.
    Color base = 0;
    switch (paintState) {
        case Hot: base = ShiftColor(AccentColor(look), 1); break;
        case Pressed: base = ShiftColor(AccentColor(look), 24); break;
        case Disabled: base = ShiftColor(FaceColor(look), 15); break;
        default: base = ShiftColor(FaceColor(look), -15); break;
    }
    auto k = [base](int amount) { return ShiftColor(base, amount); };
    // Rows measured from the middle: h / 2 - n, rounded half to even.
    auto half = [h](int n) { return RoundHalfEven(h / 2.0 - n); };

    s.SetBackColor(base);
    GradientRows(s, k(32), k(-32), 5, 2, w - 5, h - 6);  // the face
    GradientRows(s, k(128), k(-128), 0, 0, 1, h - 4);    // column 0
    // Left bevel strokes, upper and lower halves of columns 2 to 5.
    GradientRows(s, base, k(-37), 2, 4, 3, half(7));
    GradientRows(s, base, k(-53), 3, 3, 4, half(7));
    GradientRows(s, base, k(-37), 4, 2, 5, half(7));
    GradientRows(s, k(37), k(5), 5, 2, 6, half(4));
    GradientRows(s, k(-37), k(-32), 2, half(2), 3, half(5));
    GradientRows(s, k(-53), k(-32), 3, half(3), 4, half(3));
    GradientRows(s, k(-37), k(-32), 4, half(4), 5, half(1));
    GradientRows(s, k(5), k(-5), 5, half(4), 6, half(3));
    // The rounded lower-left corner of the face.
    GradientColumns(s, k(-53), k(-32), 5, h - 5, 12, h - 6);
    GradientColumns(s, k(-56), k(-32), 4, h - 6, 7, h - 7);
    GradientColumns(s, k(-37), k(-32), 3, h - 7, 5, h - 8);
    // The bright right columns, then the right bevel strokes.
    GradientRows(s, k(128), k(-128), w - 2, 0, w - 1, h - 4);
    GradientRows(s, k(128), k(-48), w - 1, 0, w, half(0));
    GradientRows(s, k(-64), k(-8), w - 1, half(0), w, half(4));
    GradientRows(s, base, k(-37), w - 4, 4, w - 3, half(5));
    GradientRows(s, base, k(-48), w - 5, 3, w - 4, half(4));
    GradientRows(s, base, k(-37), w - 6, 2, w - 5, half(3));
    GradientRows(s, k(37), k(5), w - 7, 2, w - 6, half(4));
    GradientRows(s, k(-37), k(-21), w - 4, half(0), w - 3, half(5));
    GradientRows(s, k(-48), k(-37), w - 5, half(0), w - 4, half(5));
    GradientRows(s, k(-37), k(-53), w - 6, half(0), w - 5, half(4));
    GradientRows(s, k(-5), k(-37), w - 7, half(0), w - 6, half(4));
    GradientColumns(s, k(-32), k(-53), w - 15, h - 4, w - 7, h - 3);
    // Top edge and the highlight streaks at the top right.
    DrawLine(s, 3, 0, w - 3, 0, k(48));
    DrawLine(s, 1, 1, w - 1, 1, k(48));
    DrawLine(s, 5, 1, w - 5, 1, base);
    GradientColumns(s, k(32), base, w - 11, 2, w - 4, 3);
    GradientColumns(s, k(32), base, w - 10, 3, w - 5, 4);
    GradientColumns(s, k(32), base, w - 9, 4, w - 6, 5);
    DrawLine(s, 6, 3, 7, 3, k(128));
    // The dark bottom edge.
    DrawLine(s, 3, h - 1, w - 3, h - 1, k(-16));
    DrawLine(s, 2, h - 2, w - 3, h - 2, k(-128));
    DrawLine(s, 7, h - 3, w - 7, h - 3, base);
    s.SetPixel(1, h - 3, k(-112));
    s.SetPixel(w - 3, h - 3, k(-112));
    DrawLine(s, w - 4, h - 1, w - 1, h - 4, k(-21));
}

}  // namespace qsc
