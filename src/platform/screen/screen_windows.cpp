/*
 * Each query takes the application's shared X display, hands the work to the X11 helpers and turns
 * a missing display or a failed lookup into a zero or empty result. Callers therefore get no error
 * to handle, but must treat id 0 and an empty rectangle as "nothing there".
 */
#include "platform/screen/screen_windows.h"

#include <cstdlib>

#include "platform/screen/x11_display.h"
#include "platform/screen/x11_foreground.h"
#include "platform/screen/x11_windows.h"

namespace qsc {

WindowId GetDesktopWindow() {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    return display != nullptr ? display->Root() : 0;
}

WindowId GetForegroundWindow() {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    return display != nullptr ? FindForegroundWindow(*display) : 0;
}

Rect GetWindowRect(WindowId window) {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    if (display == nullptr || window == 0) return Rect{};
    // The last argument chooses the rectangle: false for the window with its frame, true for the
    // client area.
    return WindowRect(*display, window, false).value_or(Rect{});
}

Rect GetClientRect(WindowId window) {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    if (display == nullptr || window == 0) return Rect{};
    return WindowRect(*display, window, true).value_or(Rect{});
}

std::vector<Monitor> GetMonitors() {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    return display != nullptr ? ReadMonitors(*display) : std::vector<Monitor>{};
}

bool DisplayConnectionLost() {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    if (display == nullptr) return true;
    xcb_connection_t* connection = display->Connection();
    // An xcb connection never recovers from an error, so one already recorded settles the answer
    // without a round trip.
    if (xcb_connection_has_error(connection) != 0) return true;
    // A server that went away while the connection was idle shows only once
    // the connection is used: one round trip.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // The reply itself is thrown away; only the connection's state after the round trip counts.
    return xcb_connection_has_error(connection) != 0;
}

}  // namespace qsc
