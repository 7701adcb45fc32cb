// The window module's command-line entry: a command-line run that needs Qt's
// window system (the interactive selection, PNG files), handed over whole by
// the program's start.
#include "app/command_line/command_line_capture.h"

extern "C" int QscWindowCommandLine(int argc, char** argv) {
    return qsc::RunCommandLine(argc, argv, &qsc::WindowSystemParts());
}
