#pragma once
// The drawing primitives every painter of the button uses: lines, filled and
// outlined boxes, 3-D edges and the etched frame. Each works on a Surface
// (the control's face, or for the "On" forms any surface handed in, such as
// the About panel's) with the Surface's exact pixel rules, and keeps no state.
// Colours are 0x00BBGGRR; a system colour 0x800000nn is translated first.
#include <cstdint>

#include "platform/raster/color.h"
#include "platform/raster/edge_flags.h"
#include "platform/raster/geometry.h"
#include "platform/raster/surface.h"

namespace qsc {

// A 1-pixel line from (x1, y1) up to but not including (x2, y2), diagonals
// included; equal ends draw nothing.
void DrawLineOn(Surface& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color color);
// The same on the control's face.
inline void DrawLine(Surface& face, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color color) {
    DrawLineOn(face, x1, y1, x2, y2, color);
}

// Fills left <= x < right, top <= y < bottom; an empty rectangle fills nothing.
void FillRectangle(Surface& dc, const Rect& rect, Color color);
// Fills (x, y, x + width, y + height); a width or height <= 0 fills nothing.
void FillBox(Surface& dc, int32_t x, int32_t y, int32_t width, int32_t height, Color color);

// The ring from (x, y) to (x + width, y + height) inclusive, drawn as four
// lines (x, y) -> (x + width, y) -> (x + width, y + height) -> (x, y + height)
// -> (x, y). (0, 0, 0, 0) draws nothing; (0, 0, 1, 1) a 2 x 2 square.
void DrawBox(Surface& dc, int32_t x, int32_t y, int32_t width, int32_t height, Color color);

// A 3-D edge over the rectangle (x, y, x + width, y + height): every sum is
// formed in single precision, then rounded to the nearest integer (halves to
// even). Edge kinds and sides as Surface::DrawEdge.
void DrawEdgeBox(Surface& dc, float x, float y, float width, float height, uint32_t edge,
                 uint32_t flags);

// Two offset rings on the control's face: dark from (x, y) to
// (x + width - 1, y + height - 1), then light from (x + 1, y + 1) to
// (x + width, y + height); then the outermost bottom-left and top-right
// pixels take the corner colour and the pixels diagonally inside them the
// mean of light and dark. Covers (width + 1) x (height + 1) pixels.
void DrawEtchedFrame(Surface& face, int32_t x, int32_t y, int32_t width, int32_t height,
                     Color dark, Color light, Color corner);

}  // namespace qsc
