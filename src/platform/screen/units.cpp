/*
 * Converts lengths by way of inches; pixel counts and HIMETRIC results are rounded, twips stay
 * fractional.
 */
#include "platform/screen/units.h"

#include "platform/rounding.h"

namespace qsc {

float TwipsPerPixel(double dpi) { return static_cast<float>(kTwipsPerInch / dpi); }

int32_t PixelsToHimetric(int32_t pixels, double dpi) {
    return RoundHalfEven(static_cast<double>(pixels) * kHimetricPerInch / dpi);
}

float HimetricToTwips(double himetric) {
    return static_cast<float>(himetric * kTwipsPerInch / kHimetricPerInch);
}

// Halves go to the even pixel: at 96 DPI, 7.5 twips (0.5 pixel) give 0 and 22.5 twips (1.5 pixels)
// give 2.
int32_t TwipsToPixels(double twips, double dpi) { return RoundHalfEven(twips * dpi / kTwipsPerInch); }

float PixelsToTwips(double pixels, double dpi) { return static_cast<float>(pixels * kTwipsPerInch / dpi); }

}  // namespace qsc
