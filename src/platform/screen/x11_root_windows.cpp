/*
 * Reads lists of window ids from properties, for the root window through RootWindowList and for
 * any window through WindowList. WindowManagerIsRunning reads the same property twice, first on
 * the root and then on the window found there, and compares the two ids.
 */
#include "platform/screen/x11_root_windows.h"

#include "platform/screen/xcb_reply.h"

namespace qsc {

namespace {

// The window-typed values of a property of any window; nullopt when unset.
std::optional<std::vector<xcb_window_t>> WindowList(X11Display& display, xcb_window_t window, const char* name) {
    const xcb_atom_t atom = display.Atom(name);
    if (atom == XCB_ATOM_NONE) return std::nullopt;
    xcb_connection_t* c = display.Connection();
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom, XCB_ATOM_WINDOW, 0, 65536), nullptr));
    // An unset property still gets a reply, with type none, so the type test catches it. A
    // property that is set but empty passes and gives an empty list.
    if (reply == nullptr || reply->type != XCB_ATOM_WINDOW || reply->format != 32) return std::nullopt;
    const auto* values = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an id takes four: 12 bytes make 3 windows.
    return std::vector<xcb_window_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

}  // namespace

std::optional<std::vector<xcb_window_t>> RootWindowList(X11Display& display, const char* name) {
    return WindowList(display, display.Root(), name);
}

bool WindowManagerIsRunning(X11Display& display) {
    const auto check = RootWindowList(display, "_NET_SUPPORTING_WM_CHECK");
    if (!check || check->empty() || check->front() == XCB_WINDOW_NONE) return false;
    const auto self = WindowList(display, check->front(), "_NET_SUPPORTING_WM_CHECK");
    return self && !self->empty() && self->front() == check->front();
}

}  // namespace qsc
