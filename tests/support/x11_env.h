#pragma once
// Reads the environment file written by tests/support/x11-session.sh and
// exports its variables, so a test talks to the private X11 session.
#include <string>

namespace qsc::test {

// Exports every VAR=value line of the file; false when it cannot be read.
bool LoadSessionEnvironment(const std::string& envFile);

}  // namespace qsc::test
