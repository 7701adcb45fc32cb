#include "button/render/button_look.h"
#include "button/render/colours.h"
#include "button/render/gradients.h"
#include "button/render/primitives.h"
#include "button/render/shaded_styles.h"
#include "platform/system_colors.h"

namespace qsc {

void PaintStyle8(Surface& s, const ButtonLook& look) {
    const int32_t paintState = look.paintState;
    using namespace paint_state;
    const int32_t w = s.Width();
    const int32_t h = s.Height();
    const Color face = FaceColor(look);
    // The panel: the face at rest; in every other state (disabled included)
    // the highlight colour, or the lightened system face.
    const Color a = paintState == Normal ? face
                    : look.useCustomColors
                        ? look.highlightColor
                        : ShiftColor(GetSysColor(COLOR_BTNFACE), 15);
    // The outline darkens with the focus, except while pressed.
    const Color o = ShiftColor(face, paintState != Pressed && look.hasFocus ? -96 : -48);
    const bool pressed = paintState == Pressed;

    s.SetBackColor(a);
    GradientRows(s, ShiftColor(a, pressed ? -15 : 15), ShiftColor(a, pressed ? 15 : -15), 2, 2,
                 w - 3, h - 6);
    const Color topLeft = pressed ? a : ShiftColor(a, 96);
    const Color bottomRight = pressed ? ShiftColor(a, 96) : a;
    DrawLine(s, 2, 1, w - 3, 1, topLeft);
    DrawLine(s, 1, 2, 1, h - 3, topLeft);
    DrawLine(s, 2, h - 3, w - 2, h - 3, bottomRight);
    DrawLine(s, w - 3, 2, w - 3, h - 3, bottomRight);
    // The body spans columns 0 .. w - 2 and rows 0 .. h - 2.
    DrawLine(s, 2, 0, w - 3, 0, o);
    DrawLine(s, 0, 2, 0, h - 3, o);
    DrawLine(s, 2, h - 2, w - 3, h - 2, o);
    DrawLine(s, w - 2, 2, w - 2, h - 3, o);
    s.SetPixel(1, 1, o);
    s.SetPixel(1, h - 3, o);
    s.SetPixel(w - 3, 1, o);
    s.SetPixel(w - 3, h - 3, o);
    // The drop shadow along the right and bottom, with a diagonal at the
    // bottom-right corner and a lighter diagonal beside it.
    const Color shadow = ShiftColor(o, 21);
    DrawLine(s, 3, h - 1, w - 4, h - 1, shadow);
    DrawLine(s, w - 1, 3, w - 1, h - 4, shadow);
    DrawLine(s, w - 4, h - 1, w, h - 5, shadow);
    DrawLine(s, w - 3, h - 1, w, h - 4, ShiftColor(shadow, 15));
}

}  // namespace qsc
