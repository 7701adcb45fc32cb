#pragma once
// Twips (1/1440 inch), pixels and HIMETRIC (0.01 mm) conversions. The
// functions taking a dots-per-inch value are pure; ScreenDpi() reads the real
// DPI of the primary screen (96 when no screen is available).
#include <cstdint>

namespace qsc {

struct Dpi {
    double x = 96.0;
    double y = 96.0;
};

constexpr double kTwipsPerInch = 1440.0;
constexpr double kHimetricPerInch = 2540.0;

// The primary screen's logical DPI, as the windowing system reports it: the
// DPI of the interface's logical pixels, in which windows and forms are laid out.
Dpi ScreenDpi();
// The primary screen's device pixels per logical pixel (1 without a screen).
double DevicePixelRatio();
// The DPI of the screen's device pixels (ScreenDpi() x DevicePixelRatio()): the
// DPI that pictures, which are always in device pixels, are sized at.
Dpi DeviceDpi();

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
