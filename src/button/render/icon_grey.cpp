// The grey icon of a disabled control without a mask colour: the icon's
// colour image is greyed and drawn through its own transparency mask.
#include <algorithm>
#include <array>
#include <cstring>

#include "button/render/icon.h"
#include "platform/rounding.h"

namespace qsc {
namespace {

// Grey levels that stay as they are (0x909090 is not among them).
constexpr std::array<Color, 16> kKeptGreys{0x000000, 0x101010, 0x202020, 0x303030, 0x404040, 0x505050,
                                          0x606060, 0x707070, 0x808080, 0xA0A0A0, 0xB0B0B0, 0xC0C0C0,
                                          0xD0D0D0, 0xE0E0E0, 0xF0F0F0, 0xFFFFFF};

// A 32-bit copy of any bitmap the pictures hold.
Bitmap As32Bit(const Bitmap& source, const Palette& palette) {
    // Only other depths need converting; GreyBitmap refuses anything but 32 bits.
    if (source.bitsPerPixel == 32) return source;
    Bitmap copy = Bitmap::Allocate(source.width, source.height, 32);
    for (int32_t y = 0; y < source.height; ++y) {
        for (int32_t x = 0; x < source.width; ++x) {
            const uint32_t pixel = ToQRgb(BitmapPixel(source, palette, x, y));
            std::memcpy(copy.bits.data() + static_cast<size_t>(y) * copy.bytesPerLine + x * 4, &pixel, 4);
        }
    }
    return copy;
}

}  // namespace

// The mask comes along unchanged, because only the colour image is greyed and MakeIcon needs both
// to rebuild the icon.
std::optional<IconBitmaps> GetIconBitmaps(const Picture& icon) {
    if (icon.Type() != 3) return std::nullopt;
    return IconBitmaps{As32Bit(icon.IconMask(), {}), As32Bit(icon.Pixels(), icon.GetPalette())};
}

bool GreyBitmap(Bitmap& bitmap) {
    // The loop below steps four bytes per pixel, so any other depth must be turned away here.
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.bitsPerPixel != 32) return false;
    for (int32_t x = 0; x < bitmap.width; ++x) {
        for (int32_t y = 0; y < bitmap.height; ++y) {
            uint8_t* at = bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine + x * 4;
            uint32_t pixel = 0;
            std::memcpy(&pixel, at, 4);
            const Color c = FromQRgb(pixel);
            // The weights add up to 1.03, so a neutral grey would brighten: 0x80 is 128 and would
            // become 132. The listed levels skip the formula for that reason.
            if (std::find(kKeptGreys.begin(), kKeptGreys.end(), c) != kKeptGreys.end()) continue;
            // Red 100, green 100, blue 0 gives 59 + 33 = 92. The limit matters near white: 254 in
            // all channels comes to 262 and is held at 255.
            const int32_t v = std::min(
                255, RoundHalfEven(GreenOf(c) * 0.59 + RedOf(c) * 0.33 + BlueOf(c) * 0.11));
            pixel = ToQRgb(Rgb(v, v, v));
            std::memcpy(at, &pixel, 4);
        }
    }
    return true;
}

Picture MakeIcon(Bitmap mask, Bitmap colour) {
    // PaintPicture finds its source pixel from the colour image's size and reads the mask at the
    // same place, so the two sizes must agree.
    if (colour.width <= 0 || colour.height <= 0 || mask.width != colour.width ||
        mask.height != colour.height) {
        return Picture{};
    }
    return Picture::OwnIcon(std::move(colour), std::move(mask), 96.0, 96.0);
}

// Height comes before width in this parameter list, the reverse of PaintPicture.
bool PaintIconGrayscale(Surface* Dest_hDC, const Picture& hIcon, int32_t Dest_X, int32_t Dest_Y,
                        int32_t Dest_Height, int32_t Dest_Width) {
    if (Dest_hDC == nullptr || hIcon.Handle() == 0) return false;
    std::optional<IconBitmaps> bitmaps = GetIconBitmaps(hIcon);
    // A picture that is not an icon stops at the first test, an empty colour image at the second,
    // both before the surface is touched.
    if (!bitmaps || !GreyBitmap(bitmaps->colour)) return false;
    const Picture grey = MakeIcon(std::move(bitmaps->mask), std::move(bitmaps->colour));
    // PaintPicture returns quietly for a size of zero or less, so this check is what turns that
    // case into false.
    if (grey.Handle() == 0 || Dest_Width <= 0 || Dest_Height <= 0) return false;
    PaintPicture(*Dest_hDC, grey, Dest_X, Dest_Y, Dest_Width, Dest_Height);
    return true;
}

}  // namespace qsc
