#include "platform/screen/window_manager_wait.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

#include "platform/screen/x11_root_windows.h"
#include "platform/screen/x11_windows.h"
#include "platform/screen/xcb_reply.h"

namespace qsc {

namespace {

constexpr std::chrono::milliseconds kPollInterval{1};

bool Contains(const std::optional<std::vector<xcb_window_t>>& list, xcb_window_t window) {
    return list && std::find(list->begin(), list->end(), window) != list->end();
}

// The atoms of one of the window's atom-list properties (_NET_WM_STATE ...).
std::vector<xcb_atom_t> AtomList(X11Display& display, xcb_window_t window, const char* name) {
    const xcb_atom_t property = display.Atom(name);
    if (property == XCB_ATOM_NONE) return {};
    xcb_connection_t* c = display.Connection();
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (reply == nullptr || reply->type != XCB_ATOM_ATOM || reply->format != 32) return {};
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

bool HasAtom(const std::vector<xcb_atom_t>& atoms, xcb_atom_t atom) {
    return atom != XCB_ATOM_NONE && std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

// Nothing of the window is left on the screen, and the window manager no
// longer shows it: it unmanaged it, or keeps it iconified.
bool IsOffScreen(X11Display& display, xcb_window_t window) {
    const xcb_window_t top = TopLevelOf(display, window);
    if (top != XCB_WINDOW_NONE && IsViewable(display, top)) return false;
    if (!Contains(RootWindowList(display, "_NET_CLIENT_LIST"), window)) return true;
    return HasAtom(AtomList(display, window, "_NET_WM_STATE"), display.Atom("_NET_WM_STATE_HIDDEN"));
}

// Another managed window is on the screen that the window manager can
// activate in the hidden window's place (docks never take the activation).
bool AnotherWindowCanBeActivated(X11Display& display, xcb_window_t hidden) {
    const auto clients = RootWindowList(display, "_NET_CLIENT_LIST");
    if (!clients) return false;
    const xcb_atom_t dock = display.Atom("_NET_WM_WINDOW_TYPE_DOCK");
    return std::any_of(clients->begin(), clients->end(), [&](xcb_window_t client) {
        return client != hidden && IsViewable(display, TopLevelOf(display, client)) &&
               !HasAtom(AtomList(display, client, "_NET_WM_WINDOW_TYPE"), dock);
    });
}

bool IsActive(X11Display& display, xcb_window_t window) {
    const auto active = RootWindowList(display, "_NET_ACTIVE_WINDOW");
    return active && !active->empty() && active->front() == window;
}

}  // namespace

ReleaseResult WaitForWindowManagerToRelease(uint32_t window, ReleaseWait what) {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    if (display == nullptr || window == 0) return ReleaseResult::NoWindowManager;
    return WaitForWindowManagerToRelease(*display, window, what);
}

ReleaseResult WaitForWindowManagerToRelease(X11Display& display, xcb_window_t window, ReleaseWait what,
                                            std::chrono::milliseconds cap) {
    if (!WindowManagerIsRunning(display)) return ReleaseResult::NoWindowManager;
    const auto deadline = std::chrono::steady_clock::now() + cap;
    // Whether to wait for the activation to move is decided once the window
    // is off the screen, when the window manager's list no longer holds it.
    std::optional<bool> waitForActivation;
    for (;;) {
        if (IsOffScreen(display, window)) {
            if (what == ReleaseWait::OffScreen) return ReleaseResult::Released;
            if (!waitForActivation) waitForActivation = AnotherWindowCanBeActivated(display, window);
            if (!*waitForActivation || !IsActive(display, window)) return ReleaseResult::Released;
        }
        if (std::chrono::steady_clock::now() >= deadline) return ReleaseResult::TimedOut;
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace qsc
