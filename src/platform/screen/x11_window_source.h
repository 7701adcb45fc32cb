#pragma once
// X11WindowSource: a WindowPixelSource reading what the screen shows of one
// X11 window (the root reads the primary screen), cut to the window and to
// the screen; everything outside is black.
#include <xcb/xcb.h>

#include <memory>

#include "platform/raster/geometry.h"
#include "platform/screen/units.h"
#include "platform/screen/window_pixel_source.h"
#include "platform/screen/x11_display.h"

namespace qsc {

class X11WindowSource : public WindowPixelSource {
public:
    // display may be null (no X server): every copy is then black.
    X11WindowSource(std::shared_ptr<X11Display> display, xcb_window_t window);

    Bitmap CopyArea(bool clientOnly, int32_t left, int32_t top, int32_t width, int32_t height,
                    bool paletteIndices) override;
    bool IsPaletteDevice() const override;
    int PaletteSize() const override;
    Palette SystemPalette() const override;
    double DpiX() const override;
    double DpiY() const override;

private:
    // The window's area on the screen and where (0, 0) of CopyArea lies.
    bool Placement(bool clientOnly, Rect& bounds, int32_t& originX, int32_t& originY) const;

    std::shared_ptr<X11Display> display_;
    xcb_window_t window_;
    Dpi dpi_;
};

}  // namespace qsc
