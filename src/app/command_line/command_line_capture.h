#pragma once
// The program run from its command line: prints the help or the version, or
// captures the screen, the active window or an area and writes the picture,
// without any window of its own (the interactive area selection aside).
namespace qsc {

// Returns the process's exit status (see ExitStatus). Call before any
// application object exists: it makes the one it needs.
int RunCommandLine(int argc, char** argv);

}  // namespace qsc
