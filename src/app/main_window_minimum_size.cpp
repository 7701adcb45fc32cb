/*
 * Raises width and height separately to the minimum, so in the normal state 6000 x 4000 twips
 * becomes 6500 x 4000.
 */
#include "app/main_window_minimum_size.h"

namespace qsc {

SizeTwips EnforceMinimumOuterSize(SizeTwips outer, WindowShowState state) {
    if (state == WindowShowState::Minimised) return outer;
    if (outer.width < kMinimumOuterWidthTwips) outer.width = kMinimumOuterWidthTwips;
    if (outer.height < kMinimumOuterHeightTwips) outer.height = kMinimumOuterHeightTwips;
    return outer;
}

}  // namespace qsc
