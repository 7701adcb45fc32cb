// Quenvaris Screen Capture: the program's start. It links no more than Qt
// Core and xcb, so a command-line capture to a bitmap starts fast; the main
// window and everything else that needs Qt Gui runs in the window module
// (window_program.cpp and window_module_entries.cpp), loaded when it is needed.
#include "app/command_line/command_line_capture.h"
#include "app/command_line/command_line_parser.h"
#include "app/window_module.h"
#include "platform/standard_streams.h"

int main(int argc, char* argv[]) {
    // Before anything opens a descriptor: a stream the caller closed must not
    // hand its number to the X connection or any other file.
    qsc::OpenClosedStandardStreams();
    // Arguments ask for a capture (or help) without the main window.
    if (qsc::HasCommandLine(argc, argv)) return qsc::RunCommandLine(argc, argv);
    return qsc::RunWindowProgram(argc, argv);
}
