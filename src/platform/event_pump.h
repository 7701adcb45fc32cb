#pragma once
// The pauses of the capture commands: lets the user-interface thread process
// the events waiting for it, once.
namespace qsc {

// Processes the pending events, then, when Qt runs on X11, waits until the
// X server has carried out every request the program sent so far (hiding a
// window included), so a grab that follows sees the screen as it now is.
void ProcessPendingEvents();

}  // namespace qsc
