// Quenvaris Screen Capture: entry point.
#include <QApplication>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "app/command_line/command_line_capture.h"
#include "app/command_line/command_line_parser.h"
#include "app/program_windows.h"
#include "platform/display_check.h"

int main(int argc, char* argv[]) {
    // Arguments ask for a capture (or help) without the main window.
    if (qsc::HasCommandLine(argc, argv)) return qsc::RunCommandLine(argc, argv);
    const std::string problem = qsc::DisplayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    // Pictures of a whole screen come and go: blocks of a megabyte or more get
    // pages of their own that go back to the system when freed (by default the
    // allocator raises this limit after the first such free and keeps later
    // blocks in its heap, so the program would grow by a frame per capture).
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The program is written for X11; do not let Qt pick another platform.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "xcb", 1);

    QApplication application(argc, argv);
    QApplication::setApplicationName("QuenvarisScreenCapture");
    QApplication::setDesktopFileName("quenvaris-screen-capture");
    // The About window shows first, as a splash; the main window follows.
    qsc::ProgramWindows windows;
    windows.Start();
    return QApplication::exec();
}
