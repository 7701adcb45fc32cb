#pragma once
// The screen grabber: copies pixels of a window into a new bitmap and hands
// it back wrapped as a Picture. Keeps no state between calls, shows nothing.
#include <cstdint>

#include "capture/picture.h"
#include "platform/bitmap.h"

namespace qsc {

// Where GrabWindowArea reads pixels from: the stand-in for a window's device
// context. An X11 window is one source; a window of the program that keeps its
// own image (the area overlay's frozen screen) is another.
class WindowPixelSource {
public:
    virtual ~WindowPixelSource() = default;
    // Copies width x height pixels starting at (left, top), measured from the
    // top-left of the whole window (clientOnly false) or of its client area
    // (clientOnly true). Pixels outside the window come back black. Width or
    // height 0 (or negative) gives a bitmap without pixels.
    virtual Bitmap CopyArea(bool clientOnly, int32_t left, int32_t top, int32_t width, int32_t height) = 0;
    // True when the source is a 256-entry palette display; then CopyArea
    // returns 8-bit indices and SystemPalette() their 256 colours.
    virtual bool HasPalette256() const = 0;
    virtual Palette SystemPalette() const = 0;
    // Pixels per inch of the device, for the Picture's HIMETRIC size.
    virtual double DpiX() const = 0;
    virtual double DpiY() const = 0;
};

Picture GrabWindowArea(WindowPixelSource& window, int16_t clientOnly, int32_t left, int32_t top,
                       int32_t width, int32_t height);
Picture WrapBitmapAsPicture(Bitmap bitmap, Palette palette, double dpiX, double dpiY);
Picture GrabDesktop();
Picture GrabForegroundWindow();

}  // namespace qsc
