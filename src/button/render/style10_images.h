#pragma once
// The three pictures of the pill look (style 10): normal, hot and pressed,
// each a centre colour, four corner blocks of single pixels and four edge
// profiles. The data lives in style10_{normal,hot,pressed}.cpp, written by
// tools/make-style10-images.py.
#include <cstdint>
#include <span>

namespace qsc {

// One corner pixel: its offset from the corner's origin and its colour
// (0x00BBGGRR). Right and bottom blocks have negative offsets, counted from
// (W, 0), (0, H) or (W, H).
struct Style10Pixel {
    int8_t dx;
    int8_t dy;
    uint32_t colour;
};

struct Style10Image {
    uint32_t centre;
    std::span<const Style10Pixel> topLeft;
    std::span<const Style10Pixel> bottomLeft;
    std::span<const Style10Pixel> topRight;
    std::span<const Style10Pixel> bottomRight;
    std::span<const uint32_t> left;    // 18 colours, columns 0 .. 17
    std::span<const uint32_t> right;   // 17 colours, columns W-17 .. W-1
    std::span<const uint32_t> top;     // 12 colours, rows 0 .. 11
    std::span<const uint32_t> bottom;  // 11 colours, rows H-11 .. H-1
};

const Style10Image& Style10NormalImage();
const Style10Image& Style10HotImage();
const Style10Image& Style10PressedImage();

}  // namespace qsc
