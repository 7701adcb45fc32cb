#include "platform/clipboard/selection_claim.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace qsc {

namespace {

// WM_CLASS: the instance's name and the class's, each ending in a zero byte.
constexpr char kKeeperClass[] = "quenvaris-screen-capture-clipboard\0QuenvarisScreenCaptureClipboard";

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

bool IsKeeperWindow(xcb_connection_t* connection, uint32_t window) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0,
                                                sizeof kKeeperClass / 4 + 1),
                               nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_STRING || reply->bytes_after != 0) return false;
    const int length = xcb_get_property_value_length(reply.get());
    return length == static_cast<int>(sizeof kKeeperClass) &&
           std::memcmp(xcb_get_property_value(reply.get()), kKeeperClass, sizeof kKeeperClass) == 0;
}

}  // namespace

void MarkAsKeeperWindow(xcb_connection_t* connection, uint32_t window) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        sizeof kKeeperClass, kKeeperClass);
}

SelectionClaim ClaimSelection(xcb_connection_t* connection, uint32_t window, uint32_t selection, uint32_t time) {
    // While the server is grabbed, the holder cannot change or go between the
    // claim and the look at it.
    xcb_grab_server(connection);
    xcb_set_selection_owner(connection, window, selection, time);
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr),
        &std::free);
    SelectionClaim claim = SelectionClaim::HeldByAnother;
    if (owner && owner->owner == window) {
        claim = SelectionClaim::Owned;
    } else if (owner && owner->owner != XCB_WINDOW_NONE && IsKeeperWindow(connection, owner->owner)) {
        claim = SelectionClaim::ReplacedByNewerKeeper;
    }
    xcb_ungrab_server(connection);
    xcb_flush(connection);
    return claim;
}

}  // namespace qsc
