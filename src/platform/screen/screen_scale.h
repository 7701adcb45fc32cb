#pragma once
// The primary screen's DPI and scale as the application's window system
// reports them (window_system_facts.h); 96 DPI and scale 1 when no window
// system is installed (the command line without Qt Gui).
#include "platform/screen/units.h"

namespace qsc {

// The primary screen's logical DPI, as the windowing system reports it: the
// DPI of the interface's logical pixels, in which windows and forms are laid out.
Dpi ScreenDpi();
// The primary screen's device pixels per logical pixel (1 without a screen).
double DevicePixelRatio();
// The DPI of the screen's device pixels (ScreenDpi() x DevicePixelRatio()): the
// DPI that pictures, which are always in device pixels, are sized at.
Dpi DeviceDpi();

}  // namespace qsc
