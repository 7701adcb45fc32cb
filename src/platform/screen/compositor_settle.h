#pragma once
// After the application hid one of its windows on a Wayland desktop: waits
// until the compositor can be trusted to show the screen without it.
//
// Wayland tells a client nothing about when the compositor stops showing a
// surface the client unmapped. sway keeps showing a window that was hidden
// while it was still arranging it (a window mapped a moment before) until its
// wait for the clients' answers runs out, 200 ms by default; other
// compositors fade a closing window out over a similar time. A screenshot
// asked for earlier can hold the window that was just hidden.
#include <chrono>

namespace qsc {

inline constexpr std::chrono::milliseconds kCompositorSettleTime{250};

// Handles the application's events meanwhile, so that Qt's requests reach the
// compositor. Returns at once when the application is not a Wayland client
// (an X11 window manager says when it is done, see window_manager_wait.h).
void WaitForCompositorToDropHiddenWindows(std::chrono::milliseconds settle = kCompositorSettleTime);

}  // namespace qsc
