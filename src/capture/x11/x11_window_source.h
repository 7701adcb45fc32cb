#pragma once
// X11WindowSource: a WindowPixelSource reading what the screen shows of one
// X11 window (the root reads the primary screen), cut to the window and to
// the screen; everything outside is black. When the server sends no pixels
// (it went away, or the window did) a copy has none. It can draw the mouse
// pointer over every copy.
#include <xcb/xcb.h>

#include <memory>
#include <optional>

#include "capture/window_pixel_source.h"
#include "capture/x11/x11_cursor_image.h"
#include "capture/x11/x11_image.h"
#include "platform/raster/geometry.h"
#include "platform/screen/units.h"
#include "platform/screen/x11_display.h"

namespace qsc {

class X11WindowSource : public WindowPixelSource {
public:
    // display may be null (no X server): every copy then has no pixels.
    X11WindowSource(std::shared_ptr<X11Display> display, xcb_window_t window);

    Bitmap CopyArea(bool clientOnly, int32_t left, int32_t top, int32_t width, int32_t height,
                    bool paletteIndices) override;
    void PrepareArea(bool clientOnly, int32_t left, int32_t top, int32_t width, int32_t height,
                     bool paletteIndices) override;
    bool IsPaletteDevice() const override;
    int PaletteSize() const override;
    Palette SystemPalette() const override;
    double DpiX() const override;
    double DpiY() const override;

    // Every copy from now on shows this pointer over the screen's pixels,
    // where it lies on the screen (a copy that has no pixels stays so).
    void DrawPointer(CursorImage pointer);

private:
    Bitmap CopyScreenArea(bool clientOnly, int32_t left, int32_t top, int32_t width, int32_t height,
                          bool paletteIndices);
    // The window's area on the screen and where (0, 0) of CopyArea lies.
    bool Placement(bool clientOnly, Rect& bounds, int32_t& originX, int32_t& originY) const;
    // Where an area of the window lies on the screen (wanted) and the part of
    // it the screen shows (visible); nullopt when it has no pixels to ask for.
    struct ScreenArea {
        Rect wanted;
        Rect visible;
    };
    std::optional<ScreenArea> Locate(bool clientOnly, int32_t left, int32_t top, int32_t width, int32_t height) const;
    bool WantsIndices(bool paletteIndices) const;
    // True when there is no server to read from: none, or its connection broke.
    bool Lost() const;

    // What CopyArea and PrepareArea are asked for.
    struct AreaRequest {
        bool clientOnly;
        int32_t left, top, width, height;
        bool paletteIndices;
        bool operator==(const AreaRequest&) const = default;
    };
    // A grab started by PrepareArea, with what it was asked for.
    struct PreparedArea {
        AreaRequest request;
        RootGrab grab;
    };

    std::shared_ptr<X11Display> display_;
    xcb_window_t window_;
    Dpi dpi_;
    std::optional<PreparedArea> prepared_;  // after display_: ends before it
    std::optional<CursorImage> pointer_;
};

}  // namespace qsc
