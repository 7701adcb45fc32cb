#pragma once
// Which X11 window is in the foreground: the window manager's active window
// when it is still a live, mapped client; otherwise the window with the input
// focus, or the top-level window under the pointer.
#include <xcb/xcb.h>

#include "platform/screen/x11_display.h"

namespace qsc {

// XCB_WINDOW_NONE when no window is in the foreground.
xcb_window_t FindForegroundWindow(X11Display& display);

}  // namespace qsc
