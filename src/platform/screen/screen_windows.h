#pragma once
// The screen's windows as the grabber uses them, named by 32-bit window ids
// of the application's X display: the desktop, the foreground window, a
// window's rectangle, and a WindowPixelSource reading a window's pixels.
#include <cstdint>
#include <memory>

#include "platform/raster/geometry.h"
#include "platform/screen/window_pixel_source.h"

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
// Pixels of the window. Works for any id: a window that does not exist (or no
// display at all, or one that went away) gives copies without pixels.
std::unique_ptr<WindowPixelSource> OpenWindowPixels(WindowId window);
// True when the application's X display cannot be read any more: there is
// none, or the server went away (its connection broke).
bool DisplayConnectionLost();

}  // namespace qsc
