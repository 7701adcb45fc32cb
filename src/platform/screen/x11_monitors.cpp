/*
 * Asks the X server over RandR for its monitors and turns each entry into a name, a rectangle on
 * the root window and a primary flag. ReadMonitors tests the connection, then the RandR version,
 * and only then requests the list. A server below 1.5 yields one unnamed entry covering the root;
 * a broken connection or a failed request yields an empty list.
 */
#include "platform/screen/x11_monitors.h"

#include <xcb/randr.h>

#include "platform/screen/x11_windows.h"
#include "platform/screen/xcb_reply.h"

namespace qsc {

namespace {

std::string AtomName(xcb_connection_t* c, xcb_atom_t atom) {
    if (atom == XCB_ATOM_NONE) return {};
    XcbReply<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (reply == nullptr) return {};
    // The name's bytes in the reply carry no terminating null, so the length has to be passed
    // along.
    return std::string(xcb_get_atom_name_name(reply.get()),
                       static_cast<size_t>(xcb_get_atom_name_name_length(reply.get())));
}

// True when the server speaks RandR 1.5, the version that has monitors.
bool HasMonitors(xcb_connection_t* c) {
    // xcb caches this reply and keeps ownership of it, so it must not go into an XcbReply, which
    // would free it.
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (randr == nullptr || !randr->present) return false;
    XcbReply<xcb_randr_query_version_reply_t> version(
        xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    return version != nullptr && (version->major_version > 1 ||
                                  (version->major_version == 1 && version->minor_version >= 5));
}

}  // namespace

std::vector<Monitor> ReadMonitors(X11Display& display) {
    xcb_connection_t* c = display.Connection();
    if (xcb_connection_has_error(c) != 0) return {};
    if (!HasMonitors(c)) return {Monitor{{}, RootRect(display), true}};
    // The final 1 limits the answer to active monitors.
    XcbReply<xcb_randr_get_monitors_reply_t> reply(
        xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, display.Root(), 1), nullptr));
    if (reply == nullptr) return {};
    std::vector<Monitor> monitors;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem > 0;
         xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t& info = *it.data;
        // Names arrive as atoms, so each monitor costs one more round trip.
        monitors.push_back(Monitor{AtomName(c, info.name), BoxRect(info.x, info.y, info.width, info.height),
                                   info.primary != 0});
    }
    return monitors;
}

}  // namespace qsc
