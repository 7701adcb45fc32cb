#pragma once
// The screen's windows as the grabber uses them, named by 32-bit window ids
// of the application's X display: the desktop, the foreground window, a
// window's rectangle. Their pixels are read in capture/x11/window_pixels.h.
#include <cstdint>
#include <vector>

#include "platform/raster/geometry.h"
#include "platform/screen/x11_monitors.h"

namespace qsc {

using WindowId = uint32_t;

// The desktop window: the root. Its pixels start at the primary screen's
// top-left pixel. 0 when there is no X display.
WindowId GetDesktopWindow();
// The foreground window (see x11_foreground.h); 0 when there is none.
WindowId GetForegroundWindow();
// The whole window's rectangle on the screen, frame and title bar included;
// all zero when the window does not exist.
Rect GetWindowRect(WindowId window);
// The rectangle of the window's client area on the screen (inside the
// window manager's frame); all zero when the window does not exist.
Rect GetClientRect(WindowId window);
// The monitors of the display as RandR numbers them (x11_monitors.h); empty
// when there is no display.
std::vector<Monitor> GetMonitors();
// True when the application's X display cannot be read any more: there is
// none, or the server went away (its connection broke).
bool DisplayConnectionLost();

}  // namespace qsc
