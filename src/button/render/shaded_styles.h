#pragma once
// The shaded styles, every colour a channel shift of the face, accent or
// selection colour:
//   7  a shaded face in a dark outline with pixel-rounded corners, and a
//      coloured band at top and bottom on hover and with the focus;
//   8  a panel with cut corners, a light inner edge, an outline that darkens
//      with the focus and a one-pixel drop shadow on the right and bottom;
//   9  a bevelled glass button, the same shape in a base colour per state.
// Each paints at the surface's size.
#include <cstdint>

#include "button/render/button_look.h"

namespace qsc {

void PaintStyle7(Surface& s, const ButtonLook& look);
void PaintStyle8(Surface& s, const ButtonLook& look);
void PaintStyle9(Surface& s, const ButtonLook& look);

}  // namespace qsc
