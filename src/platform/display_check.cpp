#include "platform/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/screen/visual_check.h"

namespace qsc {

namespace {

// True when QT_QPA_PLATFORM leaves the choice to us or asks for xcb
// (possibly with options, "xcb:..."): either way Qt will open $DISPLAY.
bool UsesX11(const char* platform) {
    if (platform == nullptr || *platform == '\0') return true;
    const std::string_view name(platform);
    return name.substr(0, name.find(':')) == "xcb";
}

}  // namespace

std::string DisplayProblem() {
    if (!UsesX11(std::getenv("QT_QPA_PLATFORM"))) return {};

    const char* display = std::getenv("DISPLAY");
    const std::string hint =
        " Run it inside an X11 session, or headless with: xvfb-run -a build/bin/quenvaris-screen-capture";
    if (display == nullptr || *display == '\0') {
        return "quenvaris-screen-capture: no display found (DISPLAY is not set)." + hint;
    }
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display, &screen);
    const int error = xcb_connection_has_error(connection);
    // xcb refuses a display name whose screen the server does not have
    // (":0.5"); check the count too, in case an older one does not.
    const int screens = error != 0 ? 0 : xcb_setup_roots_length(xcb_get_setup(connection));
    std::string visual;
    if (error == 0 && screen >= 0 && screen < screens) {
        auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screen && roots.rem != 0; ++i) xcb_screen_next(&roots);
        if (roots.rem != 0) visual = UndrawableVisual(*roots.data);
    }
    xcb_disconnect(connection);
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN || (error == 0 && (screen < 0 || screen >= screens))) {
        return "quenvaris-screen-capture: no display found (display \"" + std::string(display) + "\" has no screen " +
               std::to_string(screen) + ")." + hint;
    }
    if (error != 0) {
        return "quenvaris-screen-capture: no display found (cannot open display \"" + std::string(display) +
               "\")." + hint;
    }
    if (!visual.empty()) {
        return "quenvaris-screen-capture: cannot draw on display \"" + std::string(display) + "\", which shows " +
               visual + " colours; a true-colour display (15 bits or more) is needed.";
    }
    return {};
}

}  // namespace qsc
