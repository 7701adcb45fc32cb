#pragma once
// The program's one integer rectangle, for surfaces, screens, windows and
// selections alike: covers left <= x < right and top <= y < bottom (right and
// bottom are outside).
#include <algorithm>
#include <cstdint>

namespace qsc {

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    // True when the rectangle covers no pixel.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const Rect&) const = default;
};

// The rectangle of a box given as x, y, width, height: (x, y, x + width, y + height).
constexpr Rect BoxRect(int32_t x, int32_t y, int32_t width, int32_t height) {
    return Rect{x, y, x + width, y + height};
}

// The pixels both cover; an empty rectangle at a's corner when they share none.
constexpr Rect Intersect(const Rect& a, const Rect& b) {
    const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return r.IsEmpty() ? Rect{a.left, a.top, a.left, a.top} : r;
}

}  // namespace qsc
