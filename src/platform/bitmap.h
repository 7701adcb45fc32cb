#pragma once
// Plain pixel containers shared by the grabber, the Picture and the file writer.
#include <cstdint>
#include <vector>

#include "platform/pixel_buffer.h"

namespace qsc {

// One entry of a 256-colour palette (the order of a logical palette entry).
struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;
    bool operator==(const PaletteEntry&) const = default;
};

using Palette = std::vector<PaletteEntry>;

// A block of pixels. With 32 bits per pixel every pixel is a uint32_t
// 0xXXRRGGBB in native byte order (the layout of QImage::Format_RGB32): the
// top byte is padding, not part of the colour, and may be 0x00 or 0xFF (the X
// server leaves it 0 in screen grabs); readers mask it off, as Qt and the
// bitmap file format do. With 8 bits per pixel every pixel is an index into a
// palette held beside it. Rows are bytesPerLine apart, top row first.
struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    int bitsPerPixel = 32;
    int32_t bytesPerLine = 0;
    PixelBuffer bits;

    // A zero-filled bitmap of the given size and depth (rows 4-byte aligned).
    static Bitmap Allocate(int32_t width, int32_t height, int bitsPerPixel);
    // The bytes per row of such a bitmap.
    static int32_t RowBytes(int32_t width, int bitsPerPixel);
};

}  // namespace qsc
