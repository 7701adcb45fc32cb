#include "platform/screen/x11_foreground.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/screen/x11_root_windows.h"
#include "platform/screen/x11_windows.h"
#include "platform/screen/xcb_reply.h"

namespace qsc {

namespace {

// The window manager's active window, if it still names a managed, mapped
// client. A window manager may leave the id of a window that has closed, and
// the server may have handed that id to a new, unrelated window since.
xcb_window_t ActiveWindow(X11Display& display) {
    const auto active = RootWindowList(display, "_NET_ACTIVE_WINDOW");
    if (!active || active->empty() || active->front() == XCB_WINDOW_NONE) return XCB_WINDOW_NONE;
    const xcb_window_t window = active->front();
    if (const auto clients = RootWindowList(display, "_NET_CLIENT_LIST")) {
        if (std::find(clients->begin(), clients->end(), window) == clients->end()) return XCB_WINDOW_NONE;
    }
    return IsViewable(display, window) ? window : xcb_window_t{XCB_WINDOW_NONE};
}

// With a window manager running, only the frames of its clients count as
// top-level windows (not its own helper windows); without one, every one does.
bool IsClientTopLevel(X11Display& display, xcb_window_t top) {
    const auto clients = RootWindowList(display, "_NET_CLIENT_LIST");
    if (!clients) return true;
    return std::any_of(clients->begin(), clients->end(),
                       [&](xcb_window_t client) { return TopLevelOf(display, client) == top; });
}

xcb_window_t FocusWindow(X11Display& display) {
    xcb_connection_t* c = display.Connection();
    XcbReply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (focus == nullptr) return XCB_WINDOW_NONE;
    const xcb_window_t window = focus->focus;
    if (window == XCB_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == display.Root()) {
        return XCB_WINDOW_NONE;
    }
    const xcb_window_t top = TopLevelOf(display, window);
    return IsViewable(display, top) && IsClientTopLevel(display, top) ? top : xcb_window_t{XCB_WINDOW_NONE};
}

xcb_window_t WindowUnderPointer(X11Display& display) {
    xcb_connection_t* c = display.Connection();
    XcbReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, display.Root()), nullptr));
    if (pointer == nullptr || !pointer->same_screen) return XCB_WINDOW_NONE;
    const xcb_window_t top = pointer->child;
    return IsViewable(display, top) && IsClientTopLevel(display, top) ? top : xcb_window_t{XCB_WINDOW_NONE};
}

}  // namespace

xcb_window_t FindForegroundWindow(X11Display& display) {
    if (xcb_window_t window = ActiveWindow(display)) return window;
    if (xcb_window_t window = FocusWindow(display)) return window;
    return WindowUnderPointer(display);
}

}  // namespace qsc
