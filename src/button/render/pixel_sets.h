#pragma once
// The corner pixel sets of the drawn styles 5 and 7 on a w x h surface, and
// painting a set in one colour.
#include <array>
#include <cstdint>
#include <span>

#include "platform/raster/color.h"
#include "platform/raster/surface.h"

namespace qsc {

struct PixelAt {
    int32_t x;
    int32_t y;
};

// (1, 1), (1, h - 2), (w - 2, 1), (w - 2, h - 2).
constexpr std::array<PixelAt, 4> InnerCorners(int32_t w, int32_t h) {
    return {{{1, 1}, {1, h - 2}, {w - 2, 1}, {w - 2, h - 2}}};
}

// The eight pixels beside the four corner pixels of the surface.
constexpr std::array<PixelAt, 8> OuterCorners(int32_t w, int32_t h) {
    return {{{0, 1}, {1, 0}, {1, h - 1}, {0, h - 2}, {w - 1, h - 2}, {w - 2, h - 1}, {w - 2, 0},
             {w - 1, 1}}};
}

// The eight pixels beside the inner corners, one ring further in.
constexpr std::array<PixelAt, 8> SecondRingCorners(int32_t w, int32_t h) {
    return {{{1, 2}, {2, 1}, {2, h - 2}, {1, h - 3}, {w - 2, h - 3}, {w - 3, h - 2}, {w - 3, 1},
             {w - 2, 2}}};
}

// At each corner the three pixels of the 2 x 2 square that are not the
// surface's corner pixel.
constexpr std::array<PixelAt, 12> DisabledCorners(int32_t w, int32_t h) {
    return {{{0, 1}, {1, 1}, {1, 0}, {0, h - 2}, {1, h - 2}, {1, h - 1}, {w - 1, 1}, {w - 2, 1},
             {w - 2, 0}, {w - 1, h - 2}, {w - 2, h - 2}, {w - 2, h - 1}}};
}

inline void SetPixels(Surface& surface, std::span<const PixelAt> pixels, Color color) {
    for (const PixelAt& p : pixels) surface.SetPixel(p.x, p.y, color);
}

}  // namespace qsc
