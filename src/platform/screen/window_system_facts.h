#pragma once
// What the application's window system knows about the display, handed to
// the display code by the part of the program that runs one. The program's
// windows run Qt Gui, which installs its facts at start (qt_window_system.h);
// the command line's captures run without Qt Gui, install nothing, and the
// display code then talks to the X server alone.
#include <xcb/xcb.h>

#include <optional>

#include "platform/screen/screen_measures.h"
#include "platform/screen/units.h"

namespace qsc {

// The primary screen's logical DPI and its device pixels per logical pixel.
struct ScreenScale {
    Dpi logical;
    double devicePixelRatio = 1.0;
};

class WindowSystemFacts {
public:
    virtual ~WindowSystemFacts() = default;
    // The connection the window system talks to the X server through;
    // nullptr when it does not run on X11.
    virtual xcb_connection_t* XcbConnection() const = 0;
    // The primary screen in device pixels, when the window system runs on X11.
    virtual std::optional<PrimaryScreen> PrimaryScreenOnX11() const = 0;
    // The primary screen's scale, on any platform, when there is a screen.
    virtual std::optional<ScreenScale> PrimaryScreenScale() const = 0;
};

// Installs the facts for the rest of the run (they must outlive it);
// nullptr takes them away.
void InstallWindowSystemFacts(const WindowSystemFacts* facts);
// The installed facts, or nullptr.
const WindowSystemFacts* InstalledWindowSystemFacts();

}  // namespace qsc
