#pragma once
// Long work (decoding a large picture) done away from the user-interface
// thread, so that the windows keep painting meanwhile.
#include <functional>

namespace qsc {

// Runs `work` on a thread of its own and returns once it has ended. Until
// then this thread goes on handling its events (painting, timers, input)
// and the pointer shows the program busy; `work` must touch no widget, and
// the caller keeps its commands from starting again meanwhile.
void RunOffThread(const std::function<void()>& work);

}  // namespace qsc
