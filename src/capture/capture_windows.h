#pragma once
// The screen grabber: copies pixels of a window into a new bitmap and hands
// it back wrapped as a Picture. Keeps no state between calls, shows nothing.
#include <cstdint>

#include "capture/picture.h"
#include "platform/bitmap.h"
#include "platform/screen/screen_measures.h"
#include "platform/screen/window_pixel_source.h"

namespace qsc {

// Copies width x height pixels at (left, top) of the window (of its client
// area when clientOnly is nonzero). On a display with a 256-entry palette the
// Picture holds 8-bit indices and that palette; otherwise 32-bit colours.
Picture GrabWindowArea(WindowPixelSource& window, int16_t clientOnly, int32_t left, int32_t top,
                       int32_t width, int32_t height);
// A Picture that has taken over the bitmap and the palette (empty: none).
Picture WrapBitmapAsPicture(Bitmap bitmap, Palette palette, double dpiX, double dpiY);
// The whole primary screen.
Picture GrabDesktop();
// The whole foreground window, frame and title bar included. The window is
// chosen first; then pending events run once; then it is copied.
Picture GrabForegroundWindow();

// GrabDesktop's size from the screen object's measures: each of the four
// values rounded (halves to even), then width = screen width / twips per
// pixel, height likewise, by integer division.
struct DesktopSize {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const DesktopSize&) const = default;
};
DesktopSize DesktopGrabSize(const ScreenMeasures& screen);
// GrabDesktop's copy, given the desktop window and the screen's measures.
Picture GrabDesktopFrom(WindowPixelSource& desktop, const ScreenMeasures& screen);

}  // namespace qsc
