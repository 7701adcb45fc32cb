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

struct CaptureRequest;
struct Capture;

// The parts of a command-line run that need Qt Gui: the application object
// for a window, the interactive selection, JPEG files, and the desktop
// portal's pictures (PNG files decoded by Qt Gui). The program's own start
// passes none, so that the X11 captures to bitmap and PNG files load no more
// than Qt Core, xcb and zlib; a run that needs them is then handed whole to
// the window module (window_module.h), which passes them.
struct CommandLineWindowParts {
    std::unique_ptr<QCoreApplication> (*makeApplication)(int& argc, char** argv);
    std::optional<Picture> (*selectArea)(const Picture& frozen, const std::function<void()>& playShutterSound);
    QString (*writeCapture)(const Picture& picture, const QString& path, WhenNameTaken whenTaken);
    Capture (*captureFromPortal)(const CaptureRequest& request, const std::function<void()>& playShutterSound);
};

// The window system's parts (command_line_window_parts.cpp, in the window
// module): a QApplication, the frozen-screen overlay, files in every format,
// the portal.
const CommandLineWindowParts& WindowSystemParts();

// Parses the arguments and prints the help or an error, or runs the capture:
// here when it needs no Qt Gui, otherwise in the window module, handed the
// parsed request. Returns the process's exit status (see ExitStatus). Call
// before any application object exists: it makes the one it needs.
int RunCommandLine(int argc, char** argv);

// Runs a parsed capture with the given parts and returns the exit status;
// programPath is argv[0]. The window module runs it with WindowSystemParts().
int RunCapture(const CaptureRequest& request, char* programPath, const CommandLineWindowParts& windowParts);

}  // namespace qsc
