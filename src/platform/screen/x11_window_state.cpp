/*
 * Reads and changes the properties through which a window and the window manager agree on whether
 * it is iconic. ForgetIconicState edits the window's own properties, IsIconic reads the state the
 * window manager wrote, and RequestActivation sends a message to the root window. All three use
 * the application's display and do nothing, or answer false, when there is none or the window id
 * is 0.
 */
#include "platform/screen/x11_window_state.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <vector>

#include "platform/screen/x11_display.h"
#include "platform/screen/xcb_reply.h"

namespace qsc {

namespace {

constexpr uint32_t kStateHintFlag = 1u << 1;  // WM_HINTS flags: initial_state is set
constexpr uint32_t kNormalState = 1;
constexpr uint32_t kIconicState = 3;
constexpr uint32_t kSourcePager = 2;  // _NET_ACTIVE_WINDOW: asked for by a pager

// Returns up to 64 values of 32 bits. An unset property, another type or format, and a failed
// request all give an empty vector, so callers test the size before indexing.
std::vector<uint32_t> CardinalProperty(X11Display& display, xcb_window_t window, xcb_atom_t property,
                                       xcb_atom_t type) {
    xcb_connection_t* c = display.Connection();
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 64), nullptr));
    if (reply == nullptr || reply->format != 32 || reply->type != type) return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace

void ForgetIconicState(WindowId window) {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    if (display == nullptr || window == 0) return;
    xcb_connection_t* c = display->Connection();
    std::vector<uint32_t> hints = CardinalProperty(*display, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    // WM_HINTS begins with flags, input and initial_state, hence indexes 0 and 2. A shorter or
    // missing property is left as it is.
    if (hints.size() >= 3) {
        // Without this flag the initial state below would be ignored. The other bits stay set
        // because their hints are written back too.
        hints[0] |= kStateHintFlag;
        hints[2] = kNormalState;
        // Replace mode overwrites the whole property, so the full vector goes back, not just the
        // two changed values.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                            static_cast<uint32_t>(hints.size()), hints.data());
    }
    const xcb_atom_t netState = display->Atom("_NET_WM_STATE");
    const xcb_atom_t hidden = display->Atom("_NET_WM_STATE_HIDDEN");
    if (netState != XCB_ATOM_NONE && hidden != XCB_ATOM_NONE) {
        std::vector<uint32_t> states = CardinalProperty(*display, window, netState, XCB_ATOM_ATOM);
        const auto kept = std::remove(states.begin(), states.end(), hidden);
        // Writes only if the atom was found, which spares the server a change that alters nothing.
        // Removing the sole state leaves an empty property rather than deleting it.
        if (kept != states.end()) {
            states.erase(kept, states.end());
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, netState, XCB_ATOM_ATOM, 32,
                                static_cast<uint32_t>(states.size()), states.data());
        }
    }
    // xcb queues requests that have no reply; without the flush these changes could still sit in
    // the buffer when the window is mapped.
    xcb_flush(c);
}

bool IsIconic(WindowId window) {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    if (display == nullptr || window == 0) return false;
    const xcb_atom_t wmState = display->Atom("WM_STATE");
    if (wmState == XCB_ATOM_NONE) return false;
    // WM_STATE serves as both the name and the type of this property, so the atom is passed twice.
    const std::vector<uint32_t> state = CardinalProperty(*display, window, wmState, wmState);
    return !state.empty() && state[0] == kIconicState;
}

void RequestActivation(WindowId window) {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    if (display == nullptr || window == 0) return;
    const xcb_atom_t active = display->Atom("_NET_ACTIVE_WINDOW");
    if (active == XCB_ATOM_NONE) return;
    // Zeroed so that the data words not set below go out as 0.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = active;
    message.data.data32[0] = kSourcePager;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_connection_t* c = display->Connection();
    // The message goes to the root, not the window, with the event mask under which a window
    // manager listens there.
    xcb_send_event(c, 0, display->Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

}  // namespace qsc
