// Quenvaris Screen Capture: entry point.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "app/program_windows.h"
#include "platform/display_check.h"

int main(int argc, char* argv[]) {
    const std::string problem = qsc::DisplayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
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
