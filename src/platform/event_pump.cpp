#include "platform/event_pump.h"

#include <QCoreApplication>

#include "platform/screen/window_system_facts.h"
#include "platform/screen/x11_display.h"
#include "platform/screen/xcb_reply.h"

namespace qsc {

void ProcessPendingEvents() {
    if (QCoreApplication::instance() == nullptr) return;
    QCoreApplication::processEvents();
    const WindowSystemFacts* facts = InstalledWindowSystemFacts();
    if (xcb_connection_t* c = facts != nullptr ? facts->XcbConnection() : nullptr) {
        // A reply comes after every earlier request on the connection was handled.
        XcbReply<xcb_get_input_focus_reply_t> sync(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
}

}  // namespace qsc
