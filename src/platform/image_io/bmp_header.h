#pragma once
// What a bitmap file's headers say about its pixels: size, row order, depth,
// compression and, for 16-bit pixels, the masks of their colour fields.
#include <cstdint>

#include "platform/image_io/file_bytes.h"

namespace qsc {

struct BmpHeader {
    uint32_t pixelOffset = 0;  // where the rows start in the file
    uint32_t headerSize = 0;
    int64_t width = 0;
    int64_t height = 0;      // always positive; topDown tells the row order
    bool topDown = false;    // rows stored top row first (a negative height in the file)
    uint32_t bitCount = 0;
    uint32_t compression = 0;
};

// Reads the file header and the size fields of the information header; false
// when the file is too short to hold them.
bool ReadBmpHeader(const FileBytes& bytes, BmpHeader& header);

// The masks of a 16-bit pixel's fields. A zero mask means the pixel has no
// such field (an alpha mask of 0: the pixels are opaque).
struct PixelMasks {
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;
    uint32_t alpha = 0;
};

// The masks of a 16-bit bitmap whose pixels this program decodes itself: 5-5-5
// without bit fields, else the bit fields stored after a 40-byte header or
// inside a larger one. False for other depths and compressions.
bool ReadSixteenBitMasks(const FileBytes& bytes, const BmpHeader& header, PixelMasks& masks);

}  // namespace qsc
