#pragma once
// What Qt's window system knows about the display, for a process that runs
// it (a QGuiApplication on xcb). Qt Gui is the largest part of the program's
// start-up; the command line's captures go without it and talk to the X
// server alone. These are declared weak so that the display code links
// without them: where the program links without Qt Gui they are null, and
// callers check first (HasQtWindowSystem).
#include <xcb/xcb.h>

#include <optional>

#include "platform/screen/screen_measures.h"
#include "platform/screen/units.h"

namespace qsc {

// The connection Qt itself talks to the X server through; nullptr when the
// application does not run on xcb.
[[gnu::weak]] xcb_connection_t* QtXcbConnection();

// The primary screen as Qt knows it, in device pixels (Qt keeps a screen's
// top-left at its device position and scales its size by the device pixel
// ratio); nullopt without a QGuiApplication on xcb.
[[gnu::weak]] std::optional<PrimaryScreen> QtPrimaryScreen();

// The primary screen's logical DPI and its device pixels per logical pixel,
// on any platform; nullopt without a QGuiApplication that has a screen.
struct QtScreenScale {
    Dpi logical;
    double devicePixelRatio = 1.0;
};
[[gnu::weak]] std::optional<QtScreenScale> QtPrimaryScreenScale();

// True when the functions above are linked into this program.
inline bool HasQtWindowSystem() {
    return &QtXcbConnection != nullptr && &QtPrimaryScreen != nullptr && &QtPrimaryScreenScale != nullptr;
}

}  // namespace qsc
