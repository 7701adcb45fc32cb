// Drawing a picture on the surface: stretched with its transparency mask
// (PaintPicture), or pixel by pixel with a key colour (MaskedBlit).
#include <cstring>
#include <vector>

#include "button/render/icon.h"
#include "platform/rounding.h"
#include "platform/screen/qt_screen_dpi.h"
#include "platform/screen/units.h"

namespace qsc {
namespace {

// Pixel (x, y) of a picture shown at width x height: nearest source pixel.
int32_t SourceIndex(int32_t i, int32_t shown, int32_t own) {
    return static_cast<int32_t>((2 * static_cast<int64_t>(i) + 1) * own / (2 * static_cast<int64_t>(shown)));
}

// The screen under an icon pixel: (screen AND mask) XOR colour.
Color IconOver(Color screen, Color mask, Color colour) { return ((screen & mask) ^ colour) & 0x00FFFFFF; }

int32_t HimetricToScreenPixels(int32_t himetric, double dpi) {
    return RoundHalfEven(himetric * dpi / kHimetricPerInch);
}

}  // namespace

Color BitmapPixel(const Bitmap& bitmap, const Palette& palette, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return 0;
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(bitmap.bytesPerLine);
    if (bitmap.bitsPerPixel == 32) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, bitmap.bits.data() + row + static_cast<size_t>(x) * 4, sizeof pixel);
        return FromQRgb(pixel);
    }
    if (bitmap.bitsPerPixel == 8) {
        const uint8_t index = bitmap.bits[row + static_cast<size_t>(x)];
        if (index >= palette.size()) return 0;
        return Rgb(palette[index].red, palette[index].green, palette[index].blue);
    }
    return 0;
}

void PaintPicture(Surface& dc, const Picture& picture, int32_t x, int32_t y, int32_t width,
                  int32_t height) {
    const Bitmap& bits = picture.Pixels();
    if (width <= 0 || height <= 0 || bits.width <= 0 || bits.height <= 0) return;
    const bool icon = picture.Type() == 3;
    for (int32_t i = 0; i < height; ++i) {
        const int32_t sy = SourceIndex(i, height, bits.height);
        for (int32_t j = 0; j < width; ++j) {
            const int32_t sx = SourceIndex(j, width, bits.width);
            const Color colour = BitmapPixel(bits, picture.GetPalette(), sx, sy);
            if (icon) {
                const Color screen = dc.GetPixel(x + j, y + i);
                if (screen == kInvalidColor) continue;
                dc.SetPixel(x + j, y + i, IconOver(screen, BitmapPixel(picture.IconMask(), {}, sx, sy), colour));
            } else {
                dc.SetPixel(x + j, y + i, colour);
            }
        }
    }
}

void MaskedBlit(Surface& dc, int32_t x, int32_t y, int32_t width, int32_t height,
                const Picture& picture, std::optional<Color> key, Color maskColor,
                std::optional<Color> silhouette, bool grey) {
    if (width == 0 || height == 0) return;
    if (width < 0) width = HimetricToScreenPixels(picture.Width(), QtScreenDpi().x);
    if (height < 0) height = HimetricToScreenPixels(picture.Height(), QtScreenDpi().y);
    if (width <= 0 || height <= 0) return;
    const Bitmap& bits = picture.Pixels();
    const bool icon = picture.Type() == 3;
    for (int32_t i = 0; i < height; ++i) {
        for (int32_t j = 0; j < width; ++j) {
            // The picture's pixel: a bitmap as it is (black beyond its size);
            // an icon drawn in its own size over the mask colour.
            Color p = BitmapPixel(bits, picture.GetPalette(), j, i);
            if (icon) {
                p = (j < bits.width && i < bits.height)
                        ? IconOver(maskColor & 0x00FFFFFF, BitmapPixel(picture.IconMask(), {}, j, i), p)
                        : maskColor & 0x00FFFFFF;
            }
            // A true-colour surface's nearest colour is the colour itself.
            if (key && p == (*key & 0x00FFFFFF)) continue;
            Color out = p;
            if (silhouette) {
                out = *silhouette;
            } else if (grey) {
                const int32_t v = RoundHalfEven(RoundHalfEven(RedOf(p) * 0.3) + GreenOf(p) * 0.59 +
                                                BlueOf(p) * 0.11);
                out = Rgb(v, v, v);
            }
            dc.SetPixel(x + j, y + i, out);
        }
    }
}

}  // namespace qsc
