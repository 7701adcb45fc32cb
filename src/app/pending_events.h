#pragma once
// Lets the user-interface thread process its pending events, then waits until
// the X server has carried out every request the program sent so far (hiding
// a window included), so a grab that follows sees the screen as it now is.
namespace qsc {

void ProcessPendingEvents();

}  // namespace qsc
