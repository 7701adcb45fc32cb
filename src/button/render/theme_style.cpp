/*
 * Draws style 6 with the visual style and reports through the outcome what the caller must still
 * do: apply a window shape, or paint another style when the theme drew nothing.
 */
#include "button/render/theme_style.h"

#include "platform/system_colors.h"

namespace qsc {

bool DrawThemeButton(Surface& s, const ThemeData& theme, const Rect& control, int partId, int stateId) {
    try {
        return DrawThemeBackground(theme, s, partId, stateId, control, control);
    } catch (...) {
        // An exception counts as not drawn, which leads PaintStyle6 to its fallback.
        return false;
    }
}

void PaintStyle6(Surface& s, const ButtonLook& look, FaceOutcome& outcome) {
    s.SetBackColor(GetSysColor(COLOR_BTNFACE));
    // Other paint states pass to the theme unchanged, so the paint_state values must match its
    // push button state numbers.
    const int stateId = (look.paintState == paint_state::Normal && look.hasFocus) ? PBS_DEFAULTED : look.paintState;
    bool drawn = false;
    if (look.theme) {
        // With RoundedBordersByTheme the theme's outline for this part and
        // state becomes the window's shape, before drawing.
        if (look.roundedBordersByTheme) {
            const Rect& c = look.controlRect;
            outcome.shape = GetThemeBackgroundRegion(*look.theme, BP_PUSHBUTTON, stateId,
                                                     Rect{c.left - 1, c.top - 1, c.right + 1, c.bottom + 1});
        }
        drawn = DrawThemeButton(s, *look.theme, look.controlRect, BP_PUSHBUTTON, stateId);
    }
    if (!drawn) outcome.style = look.nonThemeStyle;
}

}  // namespace qsc
