#pragma once
// WindowPixelSource: where the grabber reads pixels from, the stand-in for a
// window's device context. An X11 window is one source; a window of the program
// that keeps its own image (the area overlay's frozen screen) is another.
#include <cstdint>

#include "platform/bitmap.h"

namespace qsc {

class WindowPixelSource {
public:
    virtual ~WindowPixelSource() = default;
    // Copies width x height pixels starting at (left, top), measured from the
    // top-left of the whole window (clientOnly false) or of its client area
    // (clientOnly true). Pixels outside the window or the screen come back
    // black. Width or height 0 (or negative) gives a bitmap without pixels;
    // so does a copy whose pixels could not be read (the display went away,
    // the window is gone): a failed grab, never a black picture.
    // With paletteIndices true (only asked of a palette device) the bitmap has
    // 8 bits per pixel, indices into SystemPalette(); otherwise 32 bits.
    virtual Bitmap CopyArea(bool clientOnly, int32_t left, int32_t top, int32_t width, int32_t height,
                            bool paletteIndices) = 0;
    // Says which area the next CopyArea will ask for, so that a source that
    // can may start reading it while the caller still works on the last one.
    // Only a hint: CopyArea gives the same pixels either way.
    virtual void PrepareArea(bool /*clientOnly*/, int32_t /*left*/, int32_t /*top*/, int32_t /*width*/,
                             int32_t /*height*/, bool /*paletteIndices*/) {}
    // True when the device shows colours through a palette, and how many
    // entries that palette has.
    virtual bool IsPaletteDevice() const = 0;
    virtual int PaletteSize() const = 0;
    // The device's current palette, entries 0 up to PaletteSize() - 1.
    virtual Palette SystemPalette() const = 0;
    // Pixels per inch of the device, for the Picture's HIMETRIC size.
    virtual double DpiX() const = 0;
    virtual double DpiY() const = 0;
};

}  // namespace qsc
