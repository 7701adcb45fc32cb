#pragma once
// After the application hid one of its top-level windows: waits until the
// window manager has taken it off the screen (and, for a capture of the
// active window, handed the activation on), so that a grab that follows sees
// the screen without it.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>

#include "platform/screen/x11_display.h"

namespace qsc {

enum class ReleaseWait {
    // Its frame is unmapped, and the window manager has dropped it from
    // _NET_CLIENT_LIST or reports it hidden (_NET_WM_STATE_HIDDEN).
    OffScreen,
    // Off the screen, and _NET_ACTIVE_WINDOW no longer names it, when another
    // mapped window is there to take the activation (with none, the window
    // manager leaves the property as it is and there is nothing to wait for).
    OffScreenAndDeactivated,
};

enum class ReleaseResult { Released, NoWindowManager, TimedOut };

// The longest a capture waits for the window manager.
inline constexpr std::chrono::milliseconds kWindowManagerWaitCap{1000};

// Waits on the application's display; `window` is the hidden top-level's X
// id. Returns at once without an X display or a window manager.
ReleaseResult WaitForWindowManagerToRelease(uint32_t window, ReleaseWait what);
ReleaseResult WaitForWindowManagerToRelease(X11Display& display, xcb_window_t window, ReleaseWait what,
                                            std::chrono::milliseconds cap = kWindowManagerWaitCap);

}  // namespace qsc
