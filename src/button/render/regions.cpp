/*
 * Turns a button style and a size into a window region. ShapeRegionForStyle picks the builder by
 * style number. The two bevel builders list polygon corners, the round one tests each pixel
 * against the pill outline, and the fallback is a plain rectangle.
 */
#include "button/render/regions.h"

#include <array>

#include "button/render/style10_outline.h"
#include "platform/rounding.h"

namespace qsc {

Region MakeBevelRegion(float scaleWidth, float scaleHeight) {
    const int32_t w = RoundHalfEven(scaleWidth);
    const int32_t h = RoundHalfEven(scaleHeight);
    // The vertices run clockwise from the top left cut; the edges keep that direction only from 4
    // wide and 3 high.
    const std::array<Vertex, 8> outline{{{0, 1}, {1, 0}, {w - 1, 0}, {w, 1}, {w, h - 2}, {w - 2, h},
                                         {2, h}, {0, h - 2}}};
    return Region::FromPolygon(outline);
}

Region MakeWideBevelRegion(float scaleWidth, float scaleHeight) {
    const int32_t w = RoundHalfEven(scaleWidth);
    const int32_t h = RoundHalfEven(scaleHeight);
    // At 100 x 30 the top edge runs from 2 to 97 and the bottom edge from 97 back to 4.
    const std::array<Vertex, 8> outline{{{0, 2}, {2, 0}, {w - 3, 0}, {w, 3}, {w, h - 3}, {w - 3, h},
                                         {4, h}, {0, h - 4}}};
    return Region::FromPolygon(outline);
}

Region MakeRoundRegion(float scaleWidth, float scaleHeight) {
    // The rectangle (0, 0, W + 1, H + 1) less its bottom and right boundary
    // covers columns 0 .. W - 1 and rows 0 .. H - 1; its corners follow the
    // pictures' own rounded outline.
    const int32_t w = RoundHalfEven(scaleWidth + 1.0f) - 1;
    const int32_t h = RoundHalfEven(scaleHeight + 1.0f) - 1;
    // At 100 x 30, row 0 keeps columns 6 to 92 and row 29 keeps 5 to 94.
    return Region::FromPixels(w, h, [w, h](int32_t x, int32_t y) {
        const PillRowRun run = PillRow(y, w, h);
        return x >= run.begin && x < run.end;
    });
}

Region ShapeRegionForStyle(int32_t style, float scaleWidth, float scaleHeight) {
    switch (style) {
        case 5:
        case 7: return MakeBevelRegion(scaleWidth, scaleHeight);
        case 8:
        case 9: return MakeWideBevelRegion(scaleWidth, scaleHeight);
        case 10: return MakeRoundRegion(scaleWidth, scaleHeight);
        default:
            return Region::FromRect(
                Rect{0, 0, RoundHalfEven(scaleWidth), RoundHalfEven(scaleHeight)});
    }
}

}  // namespace qsc
