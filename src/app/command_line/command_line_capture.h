#pragma once
// The program run from its command line: prints the help or the version, or
// captures the screen, the active window or an area and writes the picture,
// without any window of its own (the interactive area selection aside).
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "capture/picture.h"
#include "platform/image_io/atomic_write.h"

class QCoreApplication;

namespace qsc {

// The parts of a command-line run that need Qt's window system (Qt Gui and
// widgets): the application object for a window, the interactive selection,
// and JPEG files. The program's own start passes none, so that the bitmap
// and PNG captures load no more than Qt Core, xcb and zlib; a run that needs
// them is then handed whole to the window module (window_module.h), which
// passes them.
struct CommandLineWindowParts {
    std::unique_ptr<QCoreApplication> (*makeApplication)(int& argc, char** argv);
    std::optional<Picture> (*selectArea)(const Picture& frozen, const std::function<void()>& playShutterSound);
    QString (*writeCapture)(const Picture& picture, const QString& path, WhenNameTaken whenTaken);
};

// The window system's parts (command_line_window_parts.cpp, in the window
// module): a QApplication, the frozen-screen overlay, files in every format.
const CommandLineWindowParts& WindowSystemParts();

// Returns the process's exit status (see ExitStatus). Call before any
// application object exists: it makes the one it needs.
int RunCommandLine(int argc, char** argv, const CommandLineWindowParts* windowParts);

}  // namespace qsc
