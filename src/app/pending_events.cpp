/*
 * Runs Qt's queued events and makes round trips to the X server over Qt's own xcb connection, so
 * that a hidden window has left the screen before the caller goes on. The wait for the window
 * manager polls two root window properties through the helpers, with fresh requests each round.
 * Where Qt does not run on X11 the connection is null: events are still processed, and the wait
 * returns at once.
 */
#include "app/pending_events.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace qsc {

namespace {

struct FreeDeleter {
    // xcb allocates replies with malloc, so they must go back through free, not delete.
    void operator()(void* p) const { std::free(p); }
};

xcb_connection_t* QtConnection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    // The 1 means "only if it exists": a name no client has interned gives XCB_ATOM_NONE, which
    // RootWindows turns into an empty list.
    std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window ids of a root window property (empty when it is not set).
std::vector<xcb_window_t> RootWindows(xcb_connection_t* c, xcb_window_t root, xcb_atom_t property) {
    if (property == XCB_ATOM_NONE) return {};
    std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, property, XCB_ATOM_WINDOW, 0, 65536), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and each id takes four: 12 bytes give three windows.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

bool Contains(const std::vector<xcb_window_t>& windows, xcb_window_t window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

}  // namespace

void ProcessPendingEvents() {
    QCoreApplication::processEvents();
    // The round trip follows the event processing so that it also covers requests the handlers
    // just sent.
    xcb_connection_t* c = QtConnection();
    if (c == nullptr) return;
    // A reply to a request comes after every earlier request was handled.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

void WaitForWindowManagerToRelease(WId window) {
    xcb_connection_t* c = QtConnection();
    if (c == nullptr) return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (RootWindows(c, root, Atom(c, "_NET_SUPPORTING_WM_CHECK")).empty()) return;
    const xcb_atom_t clientList = Atom(c, "_NET_CLIENT_LIST");
    const xcb_atom_t activeWindow = Atom(c, "_NET_ACTIVE_WINDOW");
    const auto id = static_cast<xcb_window_t>(window);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1000) {
        // Both properties must have dropped the window; an unset property counts as not holding
        // it.
        if (!Contains(RootWindows(c, root, clientList), id) && !Contains(RootWindows(c, root, activeWindow), id)) {
            return;
        }
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

}  // namespace qsc
