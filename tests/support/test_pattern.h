#pragma once
// The known pixel patterns the grab tests paint on the screen and expect back.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qsc::test {

// A 24-bit colour 0x00RRGGBB that differs between neighbours in every channel.
inline uint32_t PatternColour(uint32_t seed, int32_t x, int32_t y) {
    const uint32_t r = static_cast<uint32_t>(x * 7 + y * 3) + seed * 31;
    const uint32_t g = static_cast<uint32_t>(x * 5 ^ y * 11) + seed * 17;
    const uint32_t b = static_cast<uint32_t>(x + y * 13) + seed * 59;
    return (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF);
}

// An 8-bit colormap index for palette displays.
inline uint8_t PatternIndex(uint32_t seed, int32_t x, int32_t y) {
    return static_cast<uint8_t>(x * 3 + y * 7 + seed * 13);
}

// Puts the pattern of `seed` into width x height pixels of the drawable
// (indices when bitsPerPixel is 8, else 32-bit colours), in bands of rows so
// no request grows too large.
inline void PutPattern(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc, uint8_t depth,
                       int bitsPerPixel, int width, int height, uint32_t seed) {
    const int stride = (width * bitsPerPixel / 8 + 3) / 4 * 4;
    constexpr int kBand = 32;
    std::vector<uint8_t> band(static_cast<size_t>(stride) * kBand);
    for (int top = 0; top < height; top += kBand) {
        const int rows = std::min(kBand, height - top);
        for (int y = 0; y < rows; ++y) {
            uint8_t* row = band.data() + static_cast<size_t>(y) * stride;
            for (int x = 0; x < width; ++x) {
                if (bitsPerPixel == 8) {
                    row[x] = PatternIndex(seed, x, top + y);
                } else {
                    const uint32_t colour = PatternColour(seed, x, top + y);
                    std::memcpy(row + 4 * x, &colour, 4);
                }
            }
        }
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, gc, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(rows), 0, static_cast<int16_t>(top), 0, depth,
                      static_cast<uint32_t>(stride * rows), band.data());
    }
}

}  // namespace qsc::test
