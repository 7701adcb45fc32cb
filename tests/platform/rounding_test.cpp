#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <vector>

#include "platform/rounding.h"
#include "platform/screen/units.h"

namespace qsc {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double in;
        int32_t out;
    } cases[] = {{2.5, 2},   {3.5, 4},   {0.5, 0},   {1.5, 2},  {-2.5, -2}, {-3.5, -4},
                 {2.49, 2},  {2.51, 3},  {-0.4, 0},  {7.0, 7},  {1e6 + 0.5, 1000000}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(RoundHalfEven, SameInEveryRoundingModeAsNearestEven) {
    // Values around halves and whole numbers, positive and negative, against
    // the processor's own round-to-nearest-even.
    std::vector<double> values;
    for (int i = -2000; i <= 2000; ++i) {
        const double base = i / 4.0;
        values.insert(values.end(), {base, std::nextafter(base, -1e9), std::nextafter(base, 1e9), base / 3.0});
    }
    std::vector<int32_t> nearest;
    for (double v : values) nearest.push_back(static_cast<int32_t>(std::nearbyint(v)));
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        for (size_t i = 0; i < values.size(); ++i) {
            const int32_t rounded = RoundHalfEven(values[i]);
            std::fesetround(FE_TONEAREST);
            ASSERT_EQ(rounded, nearest[i]) << values[i] << " in mode " << mode;
            std::fesetround(mode);
        }
        std::fesetround(FE_TONEAREST);
    }
}

// The series gives what rounding each value on its own gives, on the exact
// integer path (halves, whole, tiny and fractional steps, both signs) and on
// the fallback (steps or indices too large for exact sums).
TEST(RoundHalfEven, SeriesMatchesRoundingEachValue) {
    const float steps[] = {0.0f,    0.5f,         -0.5f,        1.5f,        -2.5f,    1.0f,
                           -1.0f,   255.0f / 19,  -64.0f / 21,  32.0f / 7,   0.25f,    1e-7f,
                           -3e-12f, 1.0f / 3,     96.0f / 65,   -128.0f / 3, 3e9f,     7e20f,
                           std::nextafter(0.5f, 1.0f), std::nextafter(0.5f, 0.0f)};
    const int32_t starts[] = {0, 1, 128, 255, -3, 100000};
    const int64_t firsts[] = {0, 5, int64_t{1} << 29, int64_t{INT32_MAX} - 40};
    for (float step : steps) {
        for (int32_t start : starts) {
            for (int64_t first : firsts) {
                std::vector<int32_t> series(40);
                RoundHalfEvenSeries(start, step, first, series);
                for (size_t j = 0; j < series.size(); ++j) {
                    const double i = static_cast<double>(first + static_cast<int64_t>(j));
                    ASSERT_EQ(series[j], RoundHalfEven(start + i * step))
                        << start << " + " << i << " * " << step;
                }
            }
        }
    }
}

TEST(Units, ConversionsAt96And120Dpi) {
    EXPECT_FLOAT_EQ(TwipsPerPixel(96), 15.0f);
    EXPECT_FLOAT_EQ(TwipsPerPixel(120), 12.0f);
    // 81 x 25 pixels at 96 DPI is the stored extent 2143 x 661 HIMETRIC.
    EXPECT_EQ(PixelsToHimetric(81, 96), 2143);
    EXPECT_EQ(PixelsToHimetric(25, 96), 661);
    EXPECT_EQ(PixelsToHimetric(0, 96), 0);
    // 48 px at 96 DPI = 1270 HIMETRIC exactly; 1 px = 26.458 -> 26.
    EXPECT_EQ(PixelsToHimetric(48, 96), 1270);
    EXPECT_EQ(PixelsToHimetric(1, 96), 26);
    EXPECT_FLOAT_EQ(HimetricToTwips(2540), 1440.0f);
    EXPECT_FLOAT_EQ(HimetricToTwips(1270), 720.0f);
    EXPECT_EQ(TwipsToPixels(6500, 96), 433);   // 433.33
    EXPECT_EQ(TwipsToPixels(3000, 96), 200);
    EXPECT_EQ(TwipsToPixels(7.5, 96), 0);      // 0.5 -> 0
    EXPECT_EQ(TwipsToPixels(22.5, 96), 2);     // 1.5 -> 2
    EXPECT_EQ(TwipsToPixels(37.5, 96), 2);     // 2.5 -> 2
    EXPECT_FLOAT_EQ(PixelsToTwips(81, 96), 1215.0f);
}

}  // namespace
}  // namespace qsc
