/*
 * Allocates zero-filled pixel blocks, counting negative sizes as 0.
 */
#include "platform/bitmap.h"

#include <algorithm>

namespace qsc {

Bitmap Bitmap::Allocate(int32_t width, int32_t height, int bitsPerPixel) {
    Bitmap bitmap;
    bitmap.width = std::max<int32_t>(width, 0);
    bitmap.height = std::max<int32_t>(height, 0);
    bitmap.bitsPerPixel = bitsPerPixel;
    bitmap.bytesPerLine = RowBytes(bitmap.width, bitsPerPixel);
    bitmap.bits.assign(static_cast<size_t>(bitmap.bytesPerLine) * static_cast<size_t>(bitmap.height), 0);
    return bitmap;
}

// Rounds up to whole 32-bit words: 5 pixels of 8 bits give (40 + 31) / 32 = 2 words, 8 bytes.
int32_t Bitmap::RowBytes(int32_t width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

}  // namespace qsc
