#pragma once
// Twips (1/1440 inch), pixels and HIMETRIC (0.01 mm) conversions at a given
// DPI. The screen's own DPI is in screen_scale.h (and, for widgets, in
// qt_screen_dpi.h).
#include <cstdint>

namespace qsc {

struct Dpi {
    double x = 96.0;
    double y = 96.0;
};

constexpr double kTwipsPerInch = 1440.0;
constexpr double kHimetricPerInch = 2540.0;

// Twips per pixel at the given DPI (15 at 96 DPI), as a single-precision value.
float TwipsPerPixel(double dpi);

// Pixel count -> HIMETRIC, rounded to nearest (halves to even).
int32_t PixelsToHimetric(int32_t pixels, double dpi);
// HIMETRIC -> twips, kept as a single-precision value.
float HimetricToTwips(double himetric);
// Twips -> whole pixels, rounded to nearest (halves to even).
int32_t TwipsToPixels(double twips, double dpi);
// Pixels -> twips, as a single-precision value.
float PixelsToTwips(double pixels, double dpi);

}  // namespace qsc
