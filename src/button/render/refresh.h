#pragma once
// The paint dispatcher: the face colours every style shares, the margin
// each style leaves for icon and caption, and the face of the current style.
// SkinButton::Refresh (refresh.cpp) runs the whole paint in its fixed order.
#include <cstdint>

#include "platform/raster/color.h"

namespace qsc {

class SkinButton;

// Face: BackColor with custom colours, else the system button face.
Color FaceColor(const SkinButton& button);
// Accent: HighlightColor with custom colours, else the system button face.
Color AccentColor(const SkinButton& button);

// The inner margin for icon and caption after a face of the style.
int32_t MarginForStyle(int32_t style);

// Draws the face of the button's Style in its PaintState; a style without a
// painter draws no face.
void PaintFace(SkinButton& button);

}  // namespace qsc
