#pragma once
// The area overlay's selection arithmetic: the four selection values, the
// captured rectangle between the anchor and the pointer, and the pixels the
// rubber band covers.
#include <QRect>
#include <QRegion>

#include <array>
#include <cstdint>

#include "platform/raster/geometry.h"

namespace qsc {

// Kept from one selection to the next; all 0 when the program starts.
struct SelectionState {
    float AnchorX = 0;  // position of the last left-button press
    float AnchorY = 0;
    float LastX = 0;    // opposite corner of the rubber band drawn last
    float LastY = 0;
};

// Left/top is the anchor when the pointer lies beyond it, else the pointer;
// width/height the distance between them. Each value is rounded to nearest,
// halves to even; there is no minimum size.
Rect SelectionRectangle(float anchorX, float anchorY, float x, float y);

// The rubber band between two corners: an unfilled outline 2 pixels wide,
// centred on the rectangle's edges (one pixel outside, one inside), as four
// strips: top, bottom, left, right. A click without movement gives a 2 x 2 dot.
std::array<QRect, 4> BandStrips(float anchorX, float anchorY, float x, float y);
QRegion BandRegion(float anchorX, float anchorY, float x, float y);

}  // namespace qsc
