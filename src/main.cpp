// Quenvaris Screen Capture: entry point.
#include <QApplication>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>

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
    QMainWindow window;
    window.setWindowTitle("Quenvaris Screen Capture");
    window.show();
    return QApplication::exec();
}
