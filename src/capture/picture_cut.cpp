/*
 * Copies a rectangle of a picture row by row into a new bitmap of the same depth, giving an empty
 * Picture if nothing can be cut.
 */
#include "capture/picture_cut.h"

#include <cstring>

namespace qsc {

Picture CutPicture(const Picture& picture, const Rect& rect, double dpiX, double dpiY) {
    const Bitmap& whole = picture.Pixels();
    const Rect cut = Intersect(rect, Rect{0, 0, whole.width, whole.height});
    // Pixels must fill whole bytes for the offsets below to work.
    if (cut.IsEmpty() || whole.bitsPerPixel % 8 != 0) return Picture();
    Bitmap part = Bitmap::Allocate(cut.Width(), cut.Height(), whole.bitsPerPixel);
    const size_t bytesPerPixel = static_cast<size_t>(whole.bitsPerPixel / 8);
    const size_t rowBytes = static_cast<size_t>(cut.Width()) * bytesPerPixel;
    for (int32_t y = 0; y < cut.Height(); ++y) {
        // Each bitmap steps by its own line length. At 32 bits, a left edge of 10 starts 40 bytes
        // in.
        const uint8_t* from = whole.bits.data() + static_cast<size_t>(cut.top + y) * whole.bytesPerLine +
                              static_cast<size_t>(cut.left) * bytesPerPixel;
        std::memcpy(part.bits.data() + static_cast<size_t>(y) * part.bytesPerLine, from, rowBytes);
    }
    return Picture::Own(std::move(part), picture.GetPalette(), dpiX, dpiY);
}

}  // namespace qsc
