#pragma once
// The primary screen: its size in device pixels, its device DPI, and where it
// starts on the X root window.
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

// The primary screen as Qt knows it (in device pixels, whatever Qt's own
// scaling); the whole root window of $DISPLAY at 96 DPI without a Qt screen;
// all zero when there is neither.
PrimaryScreen ReadPrimaryScreen();

}  // namespace qsc
