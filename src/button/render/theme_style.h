#pragma once
// Style 6: the push button of the visual style, and the fallback to
// NonThemeStyle where no visual style can draw it.
#include <QString>

namespace qsc {

class SkinButton;

// Draws the control with the visual-style class; true if the theme drew it.
bool DrawThemeButton(SkinButton& button, const QString& classList, int partId, int stateId);

// The style-6 face. When the theme cannot draw, this paint draws no face and
// Style becomes NonThemeStyle for the paints that follow.
void PaintStyle6(SkinButton& button);

}  // namespace qsc
