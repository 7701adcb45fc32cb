#pragma once
// The main window's minimum outer size, as its resize handler enforces it:
// at least 6500 x 3000 twips in the normal and maximised states; a minimised
// window is left alone.
namespace qsc {

struct SizeTwips {
    float width = 0;
    float height = 0;
    bool operator==(const SizeTwips&) const = default;
};

enum class WindowShowState { Normal, Minimised, Maximised };

constexpr float kMinimumOuterWidthTwips = 6500;
constexpr float kMinimumOuterHeightTwips = 3000;

// The outer size the window must take after a resize to `outer`; `outer`
// itself when it is large enough (a size equal to the minimum stays).
SizeTwips EnforceMinimumOuterSize(SizeTwips outer, WindowShowState state);

}  // namespace qsc
