#include "platform/screen/repaint_wait.h"

#include <poll.h>
#include <xcb/damage.h>

#include <algorithm>
#include <cstdlib>

#include "platform/screen/xcb_reply.h"

namespace qsc {

namespace {

using Clock = std::chrono::steady_clock;

// Waits until the connection has something to read, or the deadline.
void PollUntil(xcb_connection_t* c, Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
}

void RoundTrip(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

}  // namespace

RepaintWait WaitForUncoveredWindowsToRepaint(std::chrono::milliseconds quiet, std::chrono::milliseconds cap) {
    const std::unique_ptr<X11Display> watcher = X11Display::Connect();
    if (watcher == nullptr) return {};
    return WaitForUncoveredWindowsToRepaint(*watcher, quiet, cap);
}

RepaintWait WaitForUncoveredWindowsToRepaint(X11Display& watcher, std::chrono::milliseconds quiet,
                                             std::chrono::milliseconds cap) {
    xcb_connection_t* c = watcher.Connection();
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (damage == nullptr || !damage->present) return {};
    // The server serves DAMAGE to a client only after it asked for the version.
    const XcbReply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    if (version == nullptr) return {};
    const uint8_t notify = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);

    // Damage of the root window takes in every window's drawing. It reports
    // only when it turns from empty to holding something, so each report is
    // answered by emptying it again. A new damage object starts out holding
    // its whole drawable and reports that at once, and nothing more until it
    // is emptied: that report is dropped (it came before the round trip's
    // reply), and then the object emptied. Dropping a report that came after
    // an emptying would leave the object full and silent for the whole wait.
    const xcb_damage_damage_t screen = xcb_generate_id(c);
    xcb_damage_create(c, screen, watcher.Root(), XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    RoundTrip(c);
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(c)) std::free(event);
    xcb_damage_subtract(c, screen, XCB_NONE, XCB_NONE);
    xcb_flush(c);

    RepaintWait wait{RepaintWaitEnd::Quiet, 0};
    const Clock::time_point capped = Clock::now() + cap;
    Clock::time_point lastChange = Clock::now();
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7F) == notify &&
                reinterpret_cast<const xcb_damage_notify_event_t*>(event)->damage == screen) {
                ++wait.changes;
                lastChange = Clock::now();
                xcb_damage_subtract(c, screen, XCB_NONE, XCB_NONE);
                xcb_flush(c);
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c)) return RepaintWait{RepaintWaitEnd::Unavailable, wait.changes};
        const Clock::time_point now = Clock::now();
        if (now - lastChange >= quiet) break;
        if (now >= capped) {
            wait.end = RepaintWaitEnd::Cap;
            break;
        }
        PollUntil(c, std::min(lastChange + quiet, capped));
    }
    xcb_damage_destroy(c, screen);
    xcb_flush(c);
    return wait;
}

}  // namespace qsc
