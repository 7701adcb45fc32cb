/*
 * Turns an anchor and a pointer position, in any order, into the captured rectangle and the
 * outline drawn around it.
 */
#include "app/selection_rectangle.h"

#include <algorithm>
#include <cmath>

#include "platform/rounding.h"

namespace qsc {

Rect SelectionRectangle(float anchorX, float anchorY, float x, float y) {
    const float left = x > anchorX ? anchorX : x;
    const float top = y > anchorY ? anchorY : y;
    // The size is rounded from the distance, not from rounded edges: 0.5 to 2 gives left 0 and
    // width 2.
    return BoxRect(RoundHalfEven(left), RoundHalfEven(top), RoundHalfEven(std::fabs(x - anchorX)),
                   RoundHalfEven(std::fabs(y - anchorY)));
}

std::array<QRect, 4> BandStrips(float anchorX, float anchorY, float x, float y) {
    const int x1 = RoundHalfEven(anchorX), y1 = RoundHalfEven(anchorY);
    const int x2 = RoundHalfEven(x), y2 = RoundHalfEven(y);
    // Corners at 10 and 20 give 9 and 21, so the 2-pixel side strips cover 9-10 and 19-20.
    const int left = std::min(x1, x2) - 1, right = std::max(x1, x2) + 1;  // outer edges, exclusive right
    const int top = std::min(y1, y2) - 1, bottom = std::max(y1, y2) + 1;
    const int width = right - left, height = bottom - top;
    return {QRect(left, top, width, 2), QRect(left, bottom - 2, width, 2), QRect(left, top, 2, height),
            QRect(right - 2, top, 2, height)};
}

QRegion BandRegion(float anchorX, float anchorY, float x, float y) {
    QRegion region;
    // The strips overlap at the corners; the union holds those pixels once.
    for (const QRect& strip : BandStrips(anchorX, anchorY, x, y)) region += strip;
    return region;
}

}  // namespace qsc
