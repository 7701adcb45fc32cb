#pragma once
// Geometry of X11 windows as the grabber sees them: the whole window is what
// the window manager draws around the client (its frame, the ancestor just
// below the root, or the client grown by _NET_FRAME_EXTENTS), in root
// (screen) coordinates.
#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

#include "platform/raster/geometry.h"
#include "platform/screen/x11_display.h"

namespace qsc {

// The root window's rectangle: the whole screen.
Rect RootRect(const X11Display& display);

// True when the window exists and is mapped with all its ancestors.
bool IsViewable(X11Display& display, xcb_window_t window);

// The ancestor of the window just below the root (the window itself when it
// is a child of the root); XCB_WINDOW_NONE when the window does not exist or
// is the root.
xcb_window_t TopLevelOf(X11Display& display, xcb_window_t window);

// The window's rectangle on the screen: the whole window with frame and
// borders (clientOnly false) or the area inside its border (clientOnly true).
// Empty when the window does not exist.
std::optional<Rect> WindowRect(X11Display& display, xcb_window_t window, bool clientOnly);

}  // namespace qsc
