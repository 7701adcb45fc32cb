#pragma once
// Chooses a palette for a picture of more colours than it can hold: the
// picture's colours, counted in cells of 32 x 32 x 32, are split again and
// again into boxes, each time the box whose pixels stray furthest from
// their mean along one channel, at the median of that channel, until there
// are as many boxes as colours wanted. Each box gives the mean colour of its
// pixels. Many pixels of nearly one colour (a window's face) so keep a colour
// close to their own, while a few scattered ones share.
#include <cstddef>

#include "platform/bitmap.h"

namespace qsc {

// At most `count` colours (fewer when the picture falls into fewer cells)
// for the pixels of a 32-bit bitmap.
Palette MedianCutColours(const Bitmap& bitmap, size_t count);

}  // namespace qsc
