#pragma once
// The window shape of each style: bevelled corners for styles 5 and 7, wide
// uneven bevels for 8 and 9, the rounded pill for 10, and a plain rectangle
// for the rest. Sizes are the surface's ScaleWidth and ScaleHeight.
#include <cstdint>

#include "platform/raster/region.h"

namespace qsc {

// Corners cut by 1 at the top and 2 at the bottom (in vertex coordinates).
Region MakeBevelRegion(float scaleWidth, float scaleHeight);
// Corners cut by 2 at the top left, 3 at the top right and bottom right,
// and 4 at the bottom left.
Region MakeWideBevelRegion(float scaleWidth, float scaleHeight);
// The rounded rectangle (0, 0, W + 1, H + 1), whose right and bottom
// boundaries are not included, with rounded corners about 18 pixels across:
// the corners follow the pill pictures' outline (style10_outline.h) so that
// the shape keeps every pixel the pictures paint and hides the others.
Region MakeRoundRegion(float scaleWidth, float scaleHeight);

// The region of a style at the given size.
Region ShapeRegionForStyle(int32_t style, float scaleWidth, float scaleHeight);

}  // namespace qsc
