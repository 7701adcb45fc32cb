// The resize handler's minimum outer size, for sizes around the limits and
// every window state.
#include <gtest/gtest.h>

#include "app/main_window_minimum_size.h"

namespace qsc {
namespace {

struct MinimumCase {
    SizeTwips outer;
    WindowShowState state;
    SizeTwips expected;
};

class MinimumOuterSize : public testing::TestWithParam<MinimumCase> {};

TEST_P(MinimumOuterSize, GrowsOnlyWhatIsTooSmall) {
    const SizeTwips result = EnforceMinimumOuterSize(GetParam().outer, GetParam().state);
    EXPECT_EQ(result.width, GetParam().expected.width);
    EXPECT_EQ(result.height, GetParam().expected.height);
}

using S = WindowShowState;
INSTANTIATE_TEST_SUITE_P(
    Sizes, MinimumOuterSize,
    testing::Values(
        MinimumCase{{10050, 5115}, S::Normal, {10050, 5115}},
        MinimumCase{{6500, 3000}, S::Normal, {6500, 3000}},  // equal to the minimum stays
        MinimumCase{{6499.5f, 3000}, S::Normal, {6500, 3000}},
        MinimumCase{{6500, 2999.5f}, S::Normal, {6500, 3000}},
        MinimumCase{{1500, 900}, S::Normal, {6500, 3000}},
        MinimumCase{{1500, 9000}, S::Normal, {6500, 9000}},
        MinimumCase{{9000, 900}, S::Normal, {9000, 3000}},
        MinimumCase{{0, 0}, S::Normal, {6500, 3000}},
        MinimumCase{{1500, 900}, S::Maximised, {6500, 3000}},
        MinimumCase{{20000, 12000}, S::Maximised, {20000, 12000}},
        // Minimising is never blocked: the size is left as it is.
        MinimumCase{{1500, 900}, S::Minimised, {1500, 900}},
        MinimumCase{{0, 0}, S::Minimised, {0, 0}},
        MinimumCase{{10050, 5115}, S::Minimised, {10050, 5115}}));

}  // namespace
}  // namespace qsc
