#include "platform/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace qsc {

std::string DisplayProblem() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') return {};

    const char* display = std::getenv("DISPLAY");
    const std::string hint =
        " Run it inside an X11 session, or headless with: xvfb-run -a build/bin/quenvaris-screen-capture";
    if (display == nullptr || *display == '\0') {
        return "quenvaris-screen-capture: no display found (DISPLAY is not set)." + hint;
    }
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) {
        return "quenvaris-screen-capture: no display found (cannot open display \"" + std::string(display) +
               "\")." + hint;
    }
    return {};
}

}  // namespace qsc
