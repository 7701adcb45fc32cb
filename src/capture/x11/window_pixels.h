#pragma once
// Reading the pixels of a window of the application's X display (named as in
// platform/screen/screen_windows.h), for the grabs.
#include <memory>

#include "capture/window_pixel_source.h"
#include "platform/screen/screen_windows.h"

namespace qsc {

// Pixels of the window. Works for any id: a window that does not exist (or no
// display at all, or one that went away) gives copies without pixels.
std::unique_ptr<WindowPixelSource> OpenWindowPixels(WindowId window);
// The same, with the mouse pointer as it is now drawn over every copy where
// it lies on the screen; nullptr when the X server cannot give the pointer's
// picture (it lacks the XFixes extension, or there is no display).
std::unique_ptr<WindowPixelSource> OpenWindowPixelsWithPointer(WindowId window);

}  // namespace qsc
