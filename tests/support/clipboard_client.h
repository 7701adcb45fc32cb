#pragma once
// A client of an X server for the clipboard tests: it makes windows, asks the
// clipboard's owner for its contents as a pasting program does (one request
// at a time or many, read to the end or left half-read), takes the clipboard
// itself, and tells the X server's time. Every wait ends when the awaited
// event comes, or fails after a limit meant for an owner that hangs.
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qsc::test {

class ClipboardClient {
public:
    explicit ClipboardClient(const std::string& display) {
        connection_ = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        clipboard_ = Atom("CLIPBOARD");
    }
    ~ClipboardClient() { xcb_disconnect(connection_); }
    ClipboardClient(const ClipboardClient&) = delete;
    ClipboardClient& operator=(const ClipboardClient&) = delete;

    bool Connected() const { return xcb_connection_has_error(connection_) == 0; }
    xcb_connection_t* Connection() const { return connection_; }
    xcb_atom_t Clipboard() const { return clipboard_; }

    xcb_atom_t Atom(const char* name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_,
                                  xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    // A window of this client's that hears its own property changes.
    xcb_window_t NewWindow() {
        const xcb_window_t window = xcb_generate_id(connection_);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection_);
        return window;
    }
    void Destroy(xcb_window_t window) {
        xcb_destroy_window(connection_, window);
        xcb_flush(connection_);
    }

    // Asks the clipboard's owner for `target` into `property` of the window;
    // the answer comes later (Answer).
    void Request(xcb_window_t window, xcb_atom_t target, xcb_atom_t property) {
        xcb_convert_selection(connection_, window, clipboard_, target, property, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }
    // The property the owner's answer to the window names (XCB_ATOM_NONE:
    // refused); nullopt when no answer came.
    std::optional<xcb_atom_t> Answer(xcb_window_t window) {
        const auto event = Take([window](const xcb_generic_event_t* e) {
            return (e->response_type & 0x7F) == XCB_SELECTION_NOTIFY &&
                   reinterpret_cast<const xcb_selection_notify_event_t*>(e)->requestor == window;
        });
        if (!event) return std::nullopt;
        return reinterpret_cast<const xcb_selection_notify_event_t*>(event.get())->property;
    }

    struct Property {
        xcb_atom_t type = XCB_ATOM_NONE;
        std::vector<uint8_t> bytes;
    };
    // The property's type and bytes; with `remove`, deleted as it is read.
    Property Read(xcb_window_t window, xcb_atom_t property, bool remove) {
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, remove, window, property, XCB_GET_PROPERTY_TYPE_ANY,
                                                    0, UINT32_MAX / 4),
                                   nullptr),
            &std::free);
        Property read;
        if (!reply) return read;
        read.type = reply->type;
        const auto* bytes = static_cast<const uint8_t*>(xcb_get_property_value(reply.get()));
        read.bytes.assign(bytes, bytes + xcb_get_property_value_length(reply.get()));
        xcb_flush(connection_);
        return read;
    }

    // After an INCR announcement on the window's property: takes piece after
    // piece until the empty one, as a pasting program does; nullopt when a
    // piece did not come.
    std::optional<std::vector<uint8_t>> ReadIncrTransfer(xcb_window_t window, xcb_atom_t property) {
        std::vector<uint8_t> contents;
        // The announcement's own change came before the answer: only the
        // changes after its deletion are pieces.
        std::erase_if(pending_, [window, property](const Event& e) {
            if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(e.get());
            return notify->window == window && notify->atom == property;
        });
        Read(window, property, true);  // deleting the announcement asks for the first piece
        for (;;) {
            const auto piece = Take([window, property](const xcb_generic_event_t* e) {
                if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
                const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(e);
                return notify->window == window && notify->atom == property &&
                       notify->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!piece) return std::nullopt;
            const Property read = Read(window, property, true);
            if (read.bytes.empty()) return contents;
            contents.insert(contents.end(), read.bytes.begin(), read.bytes.end());
        }
    }

    // The X server's time now: that of a property change on the window (one
    // of this client's).
    xcb_timestamp_t ServerTime(xcb_window_t window) {
        static const char kName[] = "time";
        const xcb_atom_t atom = Atom("QSC_TEST_TIME");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom, XCB_ATOM_STRING, 8, sizeof kName - 1,
                            kName);
        xcb_flush(connection_);
        const auto event = Take([window, atom](const xcb_generic_event_t* e) {
            if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            return notify->window == window && notify->atom == atom;
        });
        return event ? reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time
                     : static_cast<xcb_timestamp_t>(XCB_CURRENT_TIME);
    }
    // A time of the X server's later than `earlier` (its clock counts
    // milliseconds, so two times taken at once may be the same).
    xcb_timestamp_t ServerTimeAfter(xcb_window_t window, xcb_timestamp_t earlier) {
        for (;;) {
            const xcb_timestamp_t now = ServerTime(window);
            if (now == XCB_CURRENT_TIME || now > earlier) return now;
            poll(nullptr, 0, 1);
        }
    }

    // Makes the window (or nobody, XCB_WINDOW_NONE) the clipboard's owner
    // from `time` on; returns the owner the X server then names.
    xcb_window_t Own(xcb_window_t window, xcb_timestamp_t time) {
        xcb_set_selection_owner(connection_, window, clipboard_, time);
        const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
            xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr),
            &std::free);
        return reply ? reply->owner : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
    }

    // How long a wait for an event may take before the owner counts as hung.
    static constexpr std::chrono::seconds kEventLimit{20};

private:
    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

    // The first event, of those come already and those still to come, that
    // matches (null when none came); the others are kept for later waits.
    Event Take(const std::function<bool(const xcb_generic_event_t*)>& matches) {
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (matches(it->get())) {
                Event event = std::move(*it);
                pending_.erase(it);
                return event;
            }
        }
        const auto limit = std::chrono::steady_clock::now() + kEventLimit;
        for (;;) {
            while (xcb_generic_event_t* raw = xcb_poll_for_event(connection_)) {
                Event event(raw, &std::free);
                if (matches(event.get())) return event;
                pending_.push_back(std::move(event));
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(limit - std::chrono::steady_clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(connection_)) return Event(nullptr, &std::free);
            pollfd wait{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&wait, 1, static_cast<int>(left.count()));
        }
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t clipboard_ = XCB_ATOM_NONE;
    std::deque<Event> pending_;
};

}  // namespace qsc::test
