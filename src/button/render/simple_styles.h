#pragma once
// Faces of the simple styles: 0 classic 3-D, 1 soft raised, 2 flat (raised on
// hover), 3 etched, 4 highlight-tinted. Each paints the whole control in its
// PaintState on the control's surface.
#include "button/render/button_look.h"

namespace qsc {

void PaintStyle0(Surface& s, const ButtonLook& look);
void PaintStyle1(Surface& s, const ButtonLook& look);
void PaintStyle2(Surface& s, const ButtonLook& look);
void PaintStyle3(Surface& s, const ButtonLook& look);
void PaintStyle4(Surface& s, const ButtonLook& look);

}  // namespace qsc
