#pragma once
// The screen grabber: copies pixels of a window into a new bitmap and hands
// it back wrapped as a Picture. Keeps no state between calls, shows nothing.
#include <cstdint>
#include <functional>

#include "capture/picture.h"
#include "capture/window_pixel_source.h"
#include "platform/bitmap.h"
#include "platform/screen/screen_measures.h"

namespace qsc {

// Copies width x height pixels at (left, top) of the window (of its client
// area when clientOnly is true). On a display with a 256-entry palette the
// Picture holds 8-bit indices and that palette; otherwise 32-bit colours.
Picture GrabWindowArea(WindowPixelSource& window, bool clientOnly, int32_t left, int32_t top,
                       int32_t width, int32_t height);
// A Picture that has taken over the bitmap and the palette (empty: none).
Picture WrapBitmapAsPicture(Bitmap bitmap, Palette palette, double dpiX, double dpiY);
// The whole primary screen, in device pixels.
Picture GrabDesktop();
// The whole desktop, every monitor, in device pixels from its top-left corner.
Picture GrabWholeDesktop();
// The foreground window, frame and title bar included, cut to the part of it
// that lies on the screen. The window is chosen first; then afterChoice runs
// (the main window lets its pending events run there, so a window that
// becomes active meanwhile is not the one copied); then it is measured and
// copied.
Picture GrabForegroundWindow(const std::function<void()>& afterChoice = {});

// GrabDesktop's copy: the desktop window's pixels from its corner, as many
// as the screen has device pixels (taken from the screen itself, never
// worked back from twips, which do not divide evenly at every scale).
Picture GrabDesktopFrom(WindowPixelSource& desktop, const PrimaryScreen& screen);

}  // namespace qsc
