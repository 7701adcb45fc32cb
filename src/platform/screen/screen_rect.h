#pragma once
// A rectangle in screen pixels: left <= x < right, top <= y < bottom.
#include <cstdint>

namespace qsc {

struct ScreenRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const ScreenRect&) const = default;
};

}  // namespace qsc
