#pragma once
// The program's window part (the main window, the interactive selection,
// JPEG files: everything that needs Qt Gui and widgets) is a module of its
// own that the program loads only when it needs it, so that the command
// line's bitmap and PNG captures start with no more than Qt Core, xcb and
// zlib loaded.

namespace qsc {

enum class WindowModuleEntry {
    Program,      // the main window, as started without arguments
    CommandLine,  // a command-line run that needs the window system
};

// Loads the window module (next to the executable in a build, in the
// program's library folder when installed) and runs the entry with the
// process's arguments. Returns its exit status; 2 with one line on standard
// error when the module cannot be loaded.
int RunWindowModule(WindowModuleEntry entry, int argc, char** argv);

}  // namespace qsc
