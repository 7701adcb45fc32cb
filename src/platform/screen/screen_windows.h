#pragma once
// The screen's windows as the grabber uses them, named by 32-bit window ids
// of the application's X display: the desktop, the foreground window, a
// window's rectangle, and a WindowPixelSource reading a window's pixels.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/raster/geometry.h"
#include "platform/screen/window_pixel_source.h"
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
// Pixels of the window. Works for any id: a window that does not exist (or no
// display at all, or one that went away) gives copies without pixels.
std::unique_ptr<WindowPixelSource> OpenWindowPixels(WindowId window);
// The same, with the mouse pointer as it is now drawn over every copy where
// it lies on the screen; nullptr when the X server cannot give the pointer's
// picture (it lacks the XFixes extension, or there is no display).
std::unique_ptr<WindowPixelSource> OpenWindowPixelsWithPointer(WindowId window);
// The monitors of the display as RandR numbers them (x11_monitors.h); empty
// when there is no display.
std::vector<Monitor> GetMonitors();
// True when the application's X display cannot be read any more: there is
// none, or the server went away (its connection broke).
bool DisplayConnectionLost();

}  // namespace qsc
