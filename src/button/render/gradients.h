#pragma once
// Colour gradients of the button's painters, drawn as lines one pixel apart.
//
// Each channel k runs from first_k to last_k in steps d_k = (last_k -
// first_k) / steps, held in single precision; line i has the channels
// first_k + i * d_k rounded to the nearest integer (halves to even), so line
// 0 is exactly the first colour and line `steps` exactly the last.
// steps < 0 draws nothing. steps = 0 draws one line in the first colour (the
// one-line gradient of a very small button still closes its frame).
#include <cstdint>

#include "platform/raster/color.h"
#include "platform/raster/surface.h"

namespace qsc {

// steps + 1 rows y ... y + steps, row i a line from (x1, y + i) up to but not
// including (x2, y + i) (leftwards when x2 < x1).
void GradientRowsOn(Surface& dc, Color first, Color last, int32_t x1, int32_t y, int32_t x2,
                    int32_t steps);
// The same on the control's face.
inline void GradientRows(Surface& face, Color first, Color last, int32_t x1, int32_t y,
                         int32_t x2, int32_t steps) {
    GradientRowsOn(face, first, last, x1, y, x2, steps);
}

// Columns x1 ... x2 inclusive (steps = x2 - x1; nothing when x2 < x1), column
// i a line from (x1 + i, y1) up to but not including (x1 + i, y2), on the
// control's face.
void GradientColumns(Surface& face, Color first, Color last, int32_t x1, int32_t y1, int32_t x2,
                     int32_t y2);

}  // namespace qsc
