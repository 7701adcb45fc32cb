/*
 * Works out where windows lie on the root and which of them are visible, asking the server afresh
 * on each call. WindowRect combines the rest: it climbs to the top-level ancestor with TopLevelOf,
 * measures that with its border, and widens the result by the frame extents only if the window has
 * no separate frame. A window can vanish between two requests, so each reply is checked before
 * use.
 */
#include "platform/screen/x11_windows.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "platform/screen/xcb_reply.h"

namespace qsc {

namespace {

// The window's rectangle in root coordinates, with its border (outer) or
// without it.
std::optional<Rect> RectOnRoot(X11Display& display, xcb_window_t window, bool outer) {
    xcb_connection_t* c = display.Connection();
    // Both requests are sent before either reply is awaited, so the pair costs one round trip
    // instead of two.
    auto geometryCookie = xcb_get_geometry(c, window);
    auto translateCookie = xcb_translate_coordinates(c, window, display.Root(), 0, 0);
    XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr));
    XcbReply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(c, translateCookie, nullptr));
    if (geometry == nullptr || origin == nullptr) return std::nullopt;
    // The translated origin is the corner inside the border. With dst_x 100, width 300 and border
    // 2, the outer rectangle runs from 98 to 402 and the inner one from 100 to 400.
    const int32_t border = outer ? geometry->border_width : 0;
    return Rect{origin->dst_x - border, origin->dst_y - border, origin->dst_x + geometry->width + border,
                      origin->dst_y + geometry->height + border};
}

// _NET_FRAME_EXTENTS of a client: left, right, top, bottom (all 0 when unset).
std::array<int32_t, 4> FrameExtents(X11Display& display, xcb_window_t window) {
    std::array<int32_t, 4> extents{};
    const xcb_atom_t atom = display.Atom("_NET_FRAME_EXTENTS");
    if (atom == XCB_ATOM_NONE) return extents;
    xcb_connection_t* c = display.Connection();
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Four values of 4 bytes are read below, so anything under 16 bytes counts as unset.
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16) return extents;
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // Another program sets these values, so they are capped before the cast: 4294967295 becomes
    // 10000 instead of -1, and the edge sums in WindowRect stay small.
    for (int i = 0; i < 4; ++i) extents[i] = static_cast<int32_t>(std::min<uint32_t>(values[i], 10000));
    return extents;
}

}  // namespace

Rect RootRect(const X11Display& display) {
    return Rect{0, 0, display.Screen().width_in_pixels, display.Screen().height_in_pixels};
}

bool IsViewable(X11Display& display, xcb_window_t window) {
    if (window == XCB_WINDOW_NONE) return false;
    xcb_connection_t* c = display.Connection();
    XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    // A mapped window with an unmapped ancestor is reported as unviewable and so fails here.
    return attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_window_t TopLevelOf(X11Display& display, xcb_window_t window) {
    xcb_connection_t* c = display.Connection();
    const xcb_window_t root = display.Root();
    if (window == XCB_WINDOW_NONE || window == root) return XCB_WINDOW_NONE;
    // Each step up costs a round trip. The bound ends the walk even if the tree keeps changing;
    // after 64 steps the ancestor reached so far is returned.
    for (int depth = 0; depth < 64; ++depth) {
        XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (tree == nullptr) return XCB_WINDOW_NONE;
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE) return window;
        window = tree->parent;
    }
    return window;
}

std::optional<Rect> WindowRect(X11Display& display, xcb_window_t window, bool clientOnly) {
    // Must come before the TopLevelOf call, which returns no window for the root.
    if (window == display.Root()) return RootRect(display);
    if (clientOnly) return RectOnRoot(display, window, false);
    const xcb_window_t top = TopLevelOf(display, window);
    if (top == XCB_WINDOW_NONE) return std::nullopt;
    std::optional<Rect> rect = RectOnRoot(display, top, true);
    if (rect && top == window) {
        // Not reparented: a window manager that draws no frame window of its
        // own still says how far its decorations reach.
        const auto extents = FrameExtents(display, window);
        // For a rectangle with left 100 and top 50, extents of 4, 4, 24, 4 move them to 96 and 26.
        rect->left -= extents[0];
        rect->right += extents[1];
        rect->top -= extents[2];
        rect->bottom += extents[3];
    }
    return rect;
}

}  // namespace qsc
