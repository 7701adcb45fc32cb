#pragma once
// The colours behind the pixel values of a palette (PseudoColor) display.
#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/screen/x11_display.h"

namespace qsc {

// The colours of entries 0 .. count - 1 of the colormap, 8 bits per channel.
Palette ColormapEntries(X11Display& display, xcb_colormap_t colormap, uint32_t count);

// The same as 0xFFRRGGBB values, for every value a pixel of `depth` bits can
// hold (at most 4096 entries).
std::vector<uint32_t> ColormapColours(X11Display& display, xcb_colormap_t colormap, uint8_t depth);

}  // namespace qsc
