#pragma once
// The pauses of the capture commands: processing pending events, and on X11
// waiting for the window manager to take a hidden window off the screen.
#include <QWindow>

namespace qsc {

// Lets the user-interface thread process its pending events, then waits until
// the X server has carried out every request the program sent so far (hiding
// a window included), so a grab that follows sees the screen as it now is.
void ProcessPendingEvents();

// After `window` was hidden: waits, processing events, until the window
// manager has unmanaged it (its frame gone from the screen) and moved the
// activation to another window, as a hide does at once where the window
// system itself activates the next window. Returns at once without a window
// manager; gives up after a second.
void WaitForWindowManagerToRelease(WId window);

}  // namespace qsc
