#pragma once
// A rectangle cut out of a picture, for an area of a picture taken whole
// (the desktop portal gives only whole-desktop pictures).
#include "capture/picture.h"
#include "platform/raster/geometry.h"

namespace qsc {

// The picture's pixels inside rect (in its pixels, from its top-left corner),
// with its palette; the part of rect outside the picture is left out. An
// empty picture when they share no pixel.
Picture CutPicture(const Picture& picture, const Rect& rect, double dpiX, double dpiY);

}  // namespace qsc
