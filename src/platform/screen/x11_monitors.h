#pragma once
// The monitors of an X display as RandR 1.5 describes them (what
// `xrandr --listmonitors` lists, in the same order): where each lies on the
// root window, its name, and which one is primary.
#include <string>
#include <vector>

#include "platform/raster/geometry.h"
#include "platform/screen/x11_display.h"

namespace qsc {

struct Monitor {
    std::string name;   // the monitor's name, e.g. "DP-1"; empty when the server gives none
    Rect rect;          // device pixels on the root window
    bool primary = false;
};

// The active monitors, numbered from 0 in the server's order. A server
// without RandR 1.5 has one monitor: the whole root window, primary. Empty
// only when the display cannot be asked at all.
std::vector<Monitor> ReadMonitors(X11Display& display);

}  // namespace qsc
