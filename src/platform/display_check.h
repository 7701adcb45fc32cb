#pragma once
// Checks, before any window system is touched, that the program can reach a
// display. Qt aborts with a backtrace when it cannot; we say so in one line.
#include <string>

namespace qsc {

// Empty when the X display (and the screen it names) can be reached, or when
// QT_QPA_PLATFORM names a platform other than xcb; otherwise the one line to
// print before exiting.
std::string DisplayProblem();

}  // namespace qsc
