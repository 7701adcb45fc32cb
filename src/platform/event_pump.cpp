#include "platform/event_pump.h"

#include <QCoreApplication>

#include "platform/screen/qt_window_system.h"
#include "platform/screen/x11_display.h"
#include "platform/screen/xcb_reply.h"

namespace qsc {

void ProcessPendingEvents() {
    if (QCoreApplication::instance() == nullptr) return;
    QCoreApplication::processEvents();
    if (xcb_connection_t* c = HasQtWindowSystem() ? QtXcbConnection() : nullptr) {
        // A reply comes after every earlier request on the connection was handled.
        XcbReply<xcb_get_input_focus_reply_t> sync(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
}

}  // namespace qsc
