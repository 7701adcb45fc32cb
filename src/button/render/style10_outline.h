#pragma once
// The rounded outline of the pill look (style 10): in each corner, how many
// pixels of a row its pictures leave out at the control's side. The corner
// blocks of all three pictures paint exactly these runs, so the window shape
// made from this outline keeps every painted pixel and hides the rest.
#include <algorithm>
#include <array>
#include <cstdint>

namespace qsc {

// Pixels left out at the left side, rows 0, 1, ... from the top (row 8 and
// below: none).
inline constexpr std::array<int8_t, 8> kPillTopLeftCut{6, 5, 3, 3, 2, 1, 1, 1};
// Pixels left out at the right side, rows 0, 1, ... from the top.
inline constexpr std::array<int8_t, 8> kPillTopRightCut{7, 5, 4, 3, 2, 1, 1, 1};
// Pixels left out at the left side, rows h - 1, h - 2, ... from the bottom.
inline constexpr std::array<int8_t, 6> kPillBottomLeftCut{5, 3, 2, 2, 1, 1};
// Pixels left out at the right side, rows h - 1, h - 2, ... from the bottom.
inline constexpr std::array<int8_t, 7> kPillBottomRightCut{5, 4, 3, 2, 1, 1, 1};

// The cut of a corner for the row `index` rows in from its side (0 when the
// corner has no cut there).
template <size_t N>
constexpr int32_t PillCut(const std::array<int8_t, N>& cuts, int64_t index) {
    return index >= 0 && index < static_cast<int64_t>(N) ? cuts[static_cast<size_t>(index)] : 0;
}

// The columns [begin, end) of row y inside the outline of a w x h pill. Where
// a top and a bottom corner reach the same row (heights below 15), the
// larger cut wins.
struct PillRowRun {
    int32_t begin;
    int32_t end;
};
constexpr PillRowRun PillRow(int32_t y, int32_t w, int32_t h) {
    const int64_t fromBottom = int64_t{h} - 1 - y;
    const int32_t left = std::max(PillCut(kPillTopLeftCut, y), PillCut(kPillBottomLeftCut, fromBottom));
    const int32_t right =
        std::max(PillCut(kPillTopRightCut, y), PillCut(kPillBottomRightCut, fromBottom));
    return {left, w - right};
}

}  // namespace qsc
