// Three-dimensional edges of Surface::DrawEdge.
//
// The edge value holds up to two rings: an outer one (BDR_RAISEDOUTER or
// BDR_SUNKENOUTER) and an inner one (BDR_RAISEDINNER or BDR_SUNKENINNER).
// The rings present are drawn from the outside in, each one pixel wide: the
// first on the rectangle's outermost pixels, the next one pixel further in
// (a lone inner kind therefore lies on the outermost pixels). A ring whose
// raised and sunken bits are both set is left out.
//
// Each ring has a top-left colour and a bottom-right colour (system colours):
//   raised outer: 3-D light      / 3-D dark shadow
//   sunken outer: button shadow  / button highlight
//   raised inner: button highlight / button shadow
//   sunken inner: 3-D dark shadow / 3-D light
// Within a ring of the rectangle (l, t, r, b) the top side covers row t from
// l to r - 1 and the left side column l from t to b - 1, in the top-left
// colour; then the bottom side covers row b - 1 from l to r - 1 and the
// right side column r - 1 from t to b - 1 in the bottom-right colour. So the
// bottom-left and top-right corner pixels take the bottom-right colour, and
// only the top-left corner keeps the top-left colour. Sides missing from the
// BF_ flags are not drawn and do not move the next ring in on that side.
// BF_MIDDLE fills what lies inside the rings with the button face colour.
#include "platform/raster/surface.h"
#include "platform/system_colors.h"

namespace qsc {
namespace {

struct RingColors {
    int top_left;
    int bottom_right;
};

// The ring of one half of the edge value (bits >> shift: 1 raised, 2 sunken).
bool RingOf(uint32_t bits, bool outer, RingColors* ring) {
    if (bits == 1) {
        *ring = outer ? RingColors{COLOR_3DLIGHT, COLOR_3DDKSHADOW}
                      : RingColors{COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
        return true;
    }
    if (bits == 2) {
        *ring = outer ? RingColors{COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}
                      : RingColors{COLOR_3DDKSHADOW, COLOR_3DLIGHT};
        return true;
    }
    return false;
}

}  // namespace

void Surface::DrawEdge(const Rect& rect, uint32_t edge, uint32_t flags) {
    if (rect.IsEmpty()) return;
    Rect inside = rect;
    RingColors rings[2];
    int count = 0;
    if (RingOf(edge & 0x3, true, &rings[count])) ++count;
    if (RingOf((edge >> 2) & 0x3, false, &rings[count])) ++count;
    for (int k = 0; k < count && !inside.IsEmpty(); ++k) {
        const Color light = GetSysColor(rings[k].top_left);
        const Color dark = GetSysColor(rings[k].bottom_right);
        const Rect& r = inside;
        if (flags & BF_TOP) DrawLine(r.left, r.top, r.right, r.top, light);
        if (flags & BF_LEFT) DrawLine(r.left, r.top, r.left, r.bottom, light);
        if (flags & BF_BOTTOM) DrawLine(r.left, r.bottom - 1, r.right, r.bottom - 1, dark);
        if (flags & BF_RIGHT) DrawLine(r.right - 1, r.top, r.right - 1, r.bottom, dark);
        if (flags & BF_LEFT) ++inside.left;
        if (flags & BF_TOP) ++inside.top;
        if (flags & BF_RIGHT) --inside.right;
        if (flags & BF_BOTTOM) --inside.bottom;
    }
    if (flags & BF_MIDDLE) FillRect(inside, GetSysColor(COLOR_BTNFACE));
}

}  // namespace qsc
