#pragma once
// Style 5: a light push button with a dark outline whose corners are rounded
// off by single pixels, a shaded face, and a two-pixel inner frame that lights
// up orange on hover and blue with the focus or as the default button.
// PaintStyle5 uses fixed colours; PaintStyle5Custom derives every colour from
// BackColor by channel shifts. Both paint at the surface's size.
#include <cstdint>

#include "button/render/button_look.h"

namespace qsc {

// Fixed colours; the blue frame shows at rest with the focus or as the
// container's default button, whatever ShowFocus says.
void PaintStyle5(Surface& s, const ButtonLook& look);

// Colours from BackColor; the frame shows on hover (in shifts of
// HighlightColor) and at rest with the focus only when ShowFocus is set (in
// shifts of the system highlight colour).
void PaintStyle5Custom(Surface& s, const ButtonLook& look);

}  // namespace qsc
