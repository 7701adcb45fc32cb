/*
 * Draws the painters' basic shapes by making the given colours plain and handing the work to
 * Surface. The etched frame is composed here from two DrawBox rings and four single pixels, whose
 * order matters.
 */
#include "button/render/primitives.h"

#include "button/render/colours.h"
#include "platform/rounding.h"

namespace qsc {

void DrawLineOn(Surface& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color color) {
    dc.DrawLine(x1, y1, x2, y2, PlainColor(color));
}

void FillRectangle(Surface& dc, const Rect& rect, Color color) {
    dc.FillRect(rect, PlainColor(color));
}

void FillBox(Surface& dc, int32_t x, int32_t y, int32_t width, int32_t height, Color color) {
    FillRectangle(dc, BoxRect(x, y, width, height), color);
}

void DrawBox(Surface& dc, int32_t x, int32_t y, int32_t width, int32_t height, Color color) {
    dc.DrawBox(x, y, width, height, PlainColor(color));
}

void DrawEdgeBox(Surface& dc, float x, float y, float width, float height, uint32_t edge,
                 uint32_t flags) {
    // Rounding follows the sum: x 0.5 with width 1 spans 0 to 2, where rounding each first would
    // span 0 to 1.
    const float right = x + width;
    const float bottom = y + height;
    const Rect rect{RoundHalfEven(x), RoundHalfEven(y), RoundHalfEven(right), RoundHalfEven(bottom)};
    dc.DrawEdge(rect, edge, flags);
}

void DrawEtchedFrame(Surface& face, int32_t x, int32_t y, int32_t width, int32_t height,
                     Color dark, Color light, Color corner) {
    DrawBox(face, x, y, width - 1, height - 1, dark);
    DrawBox(face, x + 1, y + 1, width - 1, height - 1, light);
    const Color plain_corner = PlainColor(corner);
    // Neither ring reaches these pixels: from (0, 0) with width 10 and height 6 they are (0, 6)
    // and (10, 0).
    face.SetPixel(x, y + height, plain_corner);
    face.SetPixel(x + width, y, plain_corner);
    const Color mean = BlendColors(light, dark);
    // The rings cross here, at (1, 5) and (9, 1) in that example, so the mean must be set after
    // both.
    face.SetPixel(x + 1, y + height - 1, mean);
    face.SetPixel(x + width - 1, y + 1, mean);
}

}  // namespace qsc
