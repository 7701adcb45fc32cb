#pragma once
// The pixels of a placed balloon: its one-pixel outline, and its whole shape
// (the outline with everything inside it). The balloon window takes the whole
// shape as its mask and draws the outline pixel by pixel, so the mask never
// cuts the outline, on any edge or on the tail, at any scale factor.
#include "platform/raster/region.h"
#include "platform/tooltip/tooltip_layout.h"

namespace qsc {

// The pixels a one-pixel line along BalloonOutline covers (window coordinates).
Region BalloonOutlinePixels(const TooltipPlacement& placement);

// The outline's pixels and every pixel inside them.
Region BalloonShapePixels(const TooltipPlacement& placement);

}  // namespace qsc
