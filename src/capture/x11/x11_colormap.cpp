/*
 * Fetches a colormap's colours from the X server in one request. ColormapColours packs them into
 * opaque 32-bit values, so that a pixel's value is the index of its colour.
 */
#include "capture/x11/x11_colormap.h"

#include <algorithm>
#include <cstdlib>

namespace qsc {

Palette ColormapEntries(X11Display& display, xcb_colormap_t colormap, uint32_t count) {
    // Has count entries whatever the server answers: those a short reply leaves out keep their
    // initial value.
    Palette palette(count);
    std::vector<uint32_t> pixels(count);
    for (uint32_t i = 0; i < count; ++i) pixels[i] = i;
    xcb_connection_t* c = display.Connection();
    xcb_query_colors_reply_t* reply =
        xcb_query_colors_reply(c, xcb_query_colors(c, colormap, count, pixels.data()), nullptr);
    if (reply == nullptr) return palette;  // all black
    const xcb_rgb_t* colours = xcb_query_colors_colors(reply);
    const int n = std::min<int>(xcb_query_colors_colors_length(reply), static_cast<int>(count));
    for (int i = 0; i < n; ++i) {
        // The server's 16-bit channels, cut to their top 8 bits.
        palette[i] = PaletteEntry{static_cast<uint8_t>(colours[i].red >> 8), static_cast<uint8_t>(colours[i].green >> 8),
                                  static_cast<uint8_t>(colours[i].blue >> 8), 0};
    }
    // The colours lie inside the reply, so it is freed only after the loop.
    std::free(reply);
    return palette;
}

std::vector<uint32_t> ColormapColours(X11Display& display, xcb_colormap_t colormap, uint8_t depth) {
    // Depth 8 gives 256 entries. The limit also keeps the shift within 32 bits for deep visuals.
    const uint32_t count = depth >= 12 ? 4096u : (1u << depth);
    const Palette palette = ColormapEntries(display, colormap, count);
    std::vector<uint32_t> colours(palette.size());
    for (size_t i = 0; i < palette.size(); ++i) {
        colours[i] = 0xFF000000u | static_cast<uint32_t>(palette[i].red) << 16 |
                     static_cast<uint32_t>(palette[i].green) << 8 | palette[i].blue;
    }
    return colours;
}

}  // namespace qsc
