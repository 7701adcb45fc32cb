#include "platform/clipboard/selection_owner.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/clipboard/selection_claim.h"

namespace qsc {

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;
using Clock = IncrTransfers::Clock;

uint32_t InternAtom(xcb_connection_t* connection, const std::string& name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<uint32_t>(XCB_ATOM_NONE);
}

// The X server's time now: the time of a property change on our own window
// (the only timestamp a client may take the selection with).
uint32_t ServerTimeNow(xcb_connection_t* connection, uint32_t window) {
    static const char kName[] = "clipboard";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof kName - 1, kName);
    xcb_flush(connection);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const Event owned(event, &std::free);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) continue;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window == window && notify->atom == XCB_ATOM_WM_NAME) return notify->time;
    }
    return XCB_CURRENT_TIME;
}

// The next event: one already read, else one that comes before `deadline`
// (none: wait as long as it takes); null when none came or the connection broke.
Event NextEvent(xcb_connection_t* connection, std::optional<Clock::time_point> deadline) {
    if (xcb_generic_event_t* queued = xcb_poll_for_queued_event(connection)) return Event(queued, &std::free);
    int timeout = -1;
    if (deadline) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
        timeout = static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT32_MAX));
    }
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (poll(&wait, 1, timeout) < 0 && errno == EINTR) {
    }
    return Event(xcb_poll_for_event(connection), &std::free);
}

}  // namespace

SelectionOwner::SelectionOwner(std::string mimeType, std::span<const uint8_t> bytes, const char* display)
    : mimeType_(std::move(mimeType)), bytes_(bytes) {
    int screenNumber = 0;
    connection_ = xcb_connect(display, &screenNumber);
    if (xcb_connection_has_error(connection_)) {
        error_ = "cannot reach the X server";
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) {
        error_ = "the X server has no such screen";
        return;
    }
    window_ = xcb_generate_id(connection_);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    MarkAsKeeperWindow(connection_, window_);
    atoms_.clipboard = InternAtom(connection_, "CLIPBOARD");
    atoms_.targets = InternAtom(connection_, "TARGETS");
    atoms_.timestamp = InternAtom(connection_, "TIMESTAMP");
    atoms_.incr = InternAtom(connection_, "INCR");
    atoms_.type = InternAtom(connection_, mimeType_);
    atoms_.atom = XCB_ATOM_ATOM;
    atoms_.integer = XCB_ATOM_INTEGER;
    ownedSince_ = ServerTimeNow(connection_, window_);
    switch (ClaimSelection(connection_, window_, atoms_.clipboard, ownedSince_)) {
    case SelectionClaim::Owned:
        break;
    case SelectionClaim::ReplacedByNewerKeeper:
        replaced_ = true;
        break;
    case SelectionClaim::HeldByAnother:
        error_ = "another program holds the clipboard";
        break;
    }
}

SelectionOwner::~SelectionOwner() {
    if (connection_ != nullptr) xcb_disconnect(connection_);
}

void SelectionOwner::Serve() {
    if (!Owns()) return;
    for (;;) {
        xcb_flush(connection_);
        const Event event = NextEvent(connection_, transfers_.NextIdleDeadline());
        if (event) {
            if (!Handle(event.get())) return;
        } else if (xcb_connection_has_error(connection_)) {
            return;
        }
        DropIdleTransfers();
    }
}

bool SelectionOwner::Handle(const void* received) {
    const auto* event = static_cast<const xcb_generic_event_t*>(received);
    switch (event->response_type & ~0x80) {
    case 0: {
        // A requestor's window went before we wrote to it (a paste given up
        // at once): what we had begun for it goes too.
        const auto* error = static_cast<const xcb_generic_error_t*>(received);
        if (error->error_code == XCB_WINDOW) transfers_.DropWindow(error->resource_id);
        break;
    }
    case XCB_SELECTION_REQUEST:
        Answer(event);
        break;
    case XCB_SELECTION_CLEAR:
        // Another program copied something: ours is no longer offered.
        if (reinterpret_cast<const xcb_selection_clear_event_t*>(event)->selection == atoms_.clipboard) return false;
        break;
    case XCB_PROPERTY_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->state == XCB_PROPERTY_DELETE) SendNextPiece(notify->window, notify->atom);
        break;
    }
    case XCB_DESTROY_NOTIFY:
        // A requestor went in the middle of a paste.
        transfers_.DropWindow(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
        break;
    default:
        break;
    }
    return true;
}

void SelectionOwner::Answer(const void* event) {
    const auto* request = static_cast<const xcb_selection_request_event_t*>(event);
    // Clients from before the convention name no property: the target's
    // name is used then.
    uint32_t property = request->property != XCB_ATOM_NONE ? request->property : request->target;
    const bool current = request->time == XCB_CURRENT_TIME || request->time >= ownedSince_;
    if (request->selection != atoms_.clipboard || !current) {
        property = XCB_ATOM_NONE;
    } else if (request->target == atoms_.targets) {
        const uint32_t targets[] = {atoms_.targets, atoms_.timestamp, atoms_.type};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request->requestor, property, atoms_.atom, 32,
                            std::size(targets), targets);
    } else if (request->target == atoms_.timestamp) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request->requestor, property, atoms_.integer, 32, 1,
                            &ownedSince_);
    } else if (request->target == atoms_.type && bytes_.size() <= kPieceBytes) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request->requestor, property, atoms_.type, 8,
                            static_cast<uint32_t>(bytes_.size()), bytes_.data());
    } else if (request->target == atoms_.type) {
        // Too large for one request: announce the size, then a piece each
        // time the requestor deletes the property. Beyond the transfers that
        // may be under way the request is refused, as the protocol allows.
        const IncrTransfers::Start start = transfers_.Begin(request->requestor, property, Clock::now());
        if (start == IncrTransfers::Start::Refused) {
            property = XCB_ATOM_NONE;
        } else {
            if (start == IncrTransfers::Start::WatchWindow) Watch(request->requestor, true);
            const uint32_t size = static_cast<uint32_t>(std::min<size_t>(bytes_.size(), UINT32_MAX));
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request->requestor, property, atoms_.incr, 32, 1,
                                &size);
        }
    } else {
        property = XCB_ATOM_NONE;
    }
    // The answer is an event of exactly 32 bytes.
    char answer[32] = {};
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request->time;
    notify.requestor = request->requestor;
    notify.selection = request->selection;
    notify.target = request->target;
    notify.property = property;
    static_assert(sizeof notify <= sizeof answer);
    std::memcpy(answer, &notify, sizeof notify);
    xcb_send_event(connection_, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, answer);
}

void SelectionOwner::SendNextPiece(uint32_t requestor, uint32_t property) {
    IncrTransfers::Transfer* transfer = transfers_.Find(requestor, property);
    if (transfer == nullptr) return;
    const size_t piece = std::min(kPieceBytes, bytes_.size() - transfer->sent);
    // A piece of no bytes tells the requestor that the contents are complete.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, atoms_.type, 8,
                        static_cast<uint32_t>(piece), bytes_.data() + transfer->sent);
    transfer->sent += piece;
    transfer->lastActive = Clock::now();
    if (piece == 0 && transfers_.End(requestor, property)) Watch(requestor, false);
}

void SelectionOwner::Watch(uint32_t requestor, bool watch) {
    const uint32_t events =
        watch ? XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY : XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(connection_, requestor, XCB_CW_EVENT_MASK, &events);
}

void SelectionOwner::DropIdleTransfers() {
    // A requestor that stopped reading: its window stays, its changes matter no more.
    for (const uint32_t requestor : transfers_.DropIdle(Clock::now())) Watch(requestor, false);
}

}  // namespace qsc
