#pragma once
// Lets the user-interface thread process the events waiting for it, once.
namespace qsc {

void ProcessPendingEvents();

}  // namespace qsc
