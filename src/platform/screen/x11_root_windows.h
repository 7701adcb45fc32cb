#pragma once
// The window lists a window manager keeps on the root window
// (_NET_CLIENT_LIST, _NET_ACTIVE_WINDOW, _NET_SUPPORTING_WM_CHECK ...).
#include <xcb/xcb.h>

#include <optional>
#include <vector>

#include "platform/screen/x11_display.h"

namespace qsc {

// The window-typed values of the named root property; nullopt when it is not set.
std::optional<std::vector<xcb_window_t>> RootWindowList(X11Display& display, const char* name);

// True when a window manager that follows the freedesktop window-manager
// hints is running: _NET_SUPPORTING_WM_CHECK names a live window that names
// itself (a window manager that has gone leaves the root property behind).
bool WindowManagerIsRunning(X11Display& display);

}  // namespace qsc
