#pragma once
// The known pixel patterns the grab tests paint on the screen and expect back.
#include <cstdint>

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

}  // namespace qsc::test
