#pragma once
// The screen object: the primary screen's size in device pixels, twips and
// twips per pixel (single precision, as the desktop grab's size arithmetic
// reads them), and where that screen starts on the X root window.
#include <cstdint>

#include "platform/screen/units.h"

namespace qsc {

struct PrimaryScreen {
    int32_t left = 0;   // device pixels on the root window
    int32_t top = 0;
    int32_t width = 0;  // device pixels
    int32_t height = 0;
    Dpi dpi;            // device pixels per inch
};

struct ScreenMeasures {
    float widthTwips = 0;
    float heightTwips = 0;
    float twipsPerPixelX = 15;
    float twipsPerPixelY = 15;
};

// The primary screen as Qt knows it (in device pixels, whatever Qt's own
// scaling); the whole root window of $DISPLAY at 96 DPI without a Qt screen;
// all zero when there is neither.
PrimaryScreen ReadPrimaryScreen();

// Width and height in twips, and twips per pixel, of a screen.
ScreenMeasures MeasuresOf(const PrimaryScreen& screen);

}  // namespace qsc
