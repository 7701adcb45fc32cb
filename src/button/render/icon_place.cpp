// Where the icon goes and which drawing it gets, at every paint.
#include "button/render/icon.h"
#include "button/skin_button_properties.h"
#include "platform/rounding.h"

namespace qsc {
namespace {

constexpr Color kShadowGrey = 0x00808080;

}  // namespace

// With size 16 and margin 3 on a surface 100 wide, x is 42 when centred, 3 on the left and 81 on
// the right. A width of 101 centres at 42.5, which rounds to the even 42. An icon larger than the
// surface gets a negative centred position.
IconPoint IconPosition(int32_t iconAlign, float sw, float sh, int32_t size, int32_t margin) {
    const float s = static_cast<float>(size);
    const int32_t centreX = RoundHalfEven((sw - s) / 2.0f);
    const int32_t centreY = RoundHalfEven((sh - s) / 2.0f);
    switch (iconAlign) {
        case 0: return {centreX, centreY};
        case 1: return {margin, centreY};
        case 2: return {RoundHalfEven(sw - s - static_cast<float>(margin)), centreY};
        case 3: return {centreX, margin};
        case 4: return {centreX, RoundHalfEven(sh - s - static_cast<float>(margin))};
        default: return {0, 0};
    }
}

void PaintIcon(Surface& face, const IconPaint& paint) {
    if (paint.icon.Handle() == 0) return;
    const int32_t s = paint.size;
    IconPoint at = IconPosition(paint.iconAlign, static_cast<float>(face.Width()),
                                static_cast<float>(face.Height()), s, paint.margin);
    const std::optional<Color> key =
        paint.useMaskColor ? std::optional<Color>(paint.maskColor) : std::nullopt;
    if (paint.paintState == paint_state::Pressed) {
        at.x += 1;
        at.y += 1;
    }
    // Pressed and hot exclude each other, so the sinking above and the lifting below never add up.
    if (paint.paintState == paint_state::Hot && paint.style == 4) {
        if (paint.useMaskColor) {
            // Three layers build the lifted look: the silhouette one pixel down and right, a
            // coloured copy one pixel up and left, and the final drawing one pixel beyond that.
            // Each must follow the one it overlaps.
            MaskedBlit(face, at.x + 1, at.y + 1, s, s, paint.icon, key, paint.maskColor, kShadowGrey, false);
            MaskedBlit(face, at.x - 1, at.y - 1, s, s, paint.icon, key, paint.maskColor, std::nullopt, false);
        } else {
            // The icon drawn once and turned into a grey silhouette: every
            // pixel of its square that differs from the face at (1, 1).
            PaintPicture(face, paint.icon, at.x, at.y, s, s);
            const Color background = face.GetPixel(1, 1);
            for (int32_t y = at.y; y <= at.y + s; ++y) {
                for (int32_t x = at.x; x <= at.x + s; ++x) {
                    const Color c = face.GetPixel(x, y);
                    // Pixels that GetPixel reports as kInvalidColor are left alone, as in
                    // PaintPicture.
                    if (c != kInvalidColor && c != background) face.SetPixel(x, y, kShadowGrey);
                }
            }
        }
        // Moved only after the shadow is down, since the shadow is placed from the resting
        // position.
        at.x -= 2;
        at.y -= 2;
    }
    if (paint.useMaskColor) {
        // MaskedBlit does not scale: a 32 pixel icon at size 16 shows its top-left quarter, while
        // the other two branches shrink it. Disabling is handled by the grey flag here, so
        // PaintIconGrayscale serves only icons without a mask colour.
        MaskedBlit(face, at.x, at.y, s, s, paint.icon, key, paint.maskColor, std::nullopt, !paint.enabled);
    } else if (paint.enabled) {
        PaintPicture(face, paint.icon, at.x, at.y, s, s);
    } else {
        PaintIconGrayscale(&face, paint.icon, at.x, at.y, s, s);
    }
}

}  // namespace qsc
