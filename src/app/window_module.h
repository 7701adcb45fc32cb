#pragma once
// The program's window part (the main window, the interactive selection,
// JPEG files, the desktop portal: everything that needs Qt Gui and widgets)
// is a module of its own that the program loads only when it needs it, so
// that the command line's X11 captures to bitmap and PNG files start with no
// more than Qt Core, xcb and zlib loaded.

namespace qsc {

struct CaptureRequest;

// Both load the window module (next to the executable in a build, in the
// program's library folder when installed) and return the exit status of
// what it ran; 2 with one line on standard error when it cannot be loaded.

// The main window, with the process's arguments.
int RunWindowProgram(int argc, char** argv);
// A command-line capture that needs Qt Gui, parsed already; programPath is argv[0].
int RunWindowCapture(const CaptureRequest& request, char* programPath);

}  // namespace qsc
