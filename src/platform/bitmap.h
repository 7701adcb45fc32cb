#pragma once
// Plain pixel containers shared by the grabber, the Picture and the file writer.
#include <cstdint>
#include <vector>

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
// 0xFFRRGGBB in native byte order (the layout of QImage::Format_RGB32);
// with 8 bits per pixel every pixel is an index into a palette held beside it.
// Rows are bytesPerLine apart, top row first.
struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    int bitsPerPixel = 32;
    int32_t bytesPerLine = 0;
    std::vector<uint8_t> bits;

    // A zero-filled bitmap of the given size and depth (rows 4-byte aligned).
    static Bitmap Allocate(int32_t width, int32_t height, int bitsPerPixel);
};

}  // namespace qsc
