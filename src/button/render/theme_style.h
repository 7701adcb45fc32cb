#pragma once
// Style 6: the push button of the visual style, and the fallback to
// NonThemeStyle where no visual style can draw it.
#include "button/render/button_look.h"
#include "platform/theme.h"

namespace qsc {

// Draws the part in the state over the control's rectangle with the theme;
// true if the theme drew it.
bool DrawThemeButton(Surface& s, const ThemeData& theme, const Rect& control, int partId, int stateId);

// The face of style 6 from the look's theme (ButtonLook::theme, opened by the
// control for the class "Button"). Without a theme, or when it cannot draw,
// the outcome's style becomes NonThemeStyle; with RoundedBordersByTheme the
// theme's outline over the control rectangle grown by one pixel on every
// side becomes the outcome's shape (none: the window stays rectangular).
void PaintStyle6(Surface& s, const ButtonLook& look, FaceOutcome& outcome);

}  // namespace qsc
