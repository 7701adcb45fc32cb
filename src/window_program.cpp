// Quenvaris Screen Capture: the main window's start, run by the window module
// (main.cpp loads it when the program starts without arguments).
#include <QApplication>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "app/main_window.h"
#include "app/program_windows.h"
#include "app/test_state_reporter.h"
#include "app/translations.h"
#include "capture/screen_grabber.h"
#include "platform/display_check.h"
#include "platform/screen/qt_window_system.h"
#include "platform/session_kind.h"

extern "C" int QscWindowProgram(int argc, char* argv[]) {
    // Read before anything below sets QT_QPA_PLATFORM.
    const qsc::SessionFacts session = qsc::ReadSessionFacts();
    // A native Wayland client where Qt's Wayland plugin is installed (X11
    // through XWayland as the fallback); X11 otherwise.
    const QByteArray platform = qsc::StartPlatform(session, qsc::WaylandPluginInstalled());
    if (session.qpaPlatform.isEmpty() && platform != "xcb") setenv("QT_QPA_PLATFORM", platform.constData(), 1);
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
    // X11, unless Wayland was chosen above or the user named a platform.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "xcb", 1);

    QApplication application(argc, argv);
    qsc::InstallQtWindowSystem();
    QApplication::setApplicationName("QuenvarisScreenCapture");
    QApplication::setDesktopFileName("quenvaris-screen-capture");
    qsc::InstallTranslations(application);
    // The screen is read one way for the whole run: X11 grabs, or the desktop
    // portal on a Wayland session.
    qsc::ProgramWindows windows;
    qsc::MainWindow& mainWindow = windows.Main();
    mainWindow.UseGrabber(qsc::MakeScreenGrabber(session, &mainWindow.WaitNotice()));
    // End-to-end tests read the main window's state from a file they name.
    const QString statePath = qsc::TestStateReporter::PathFromEnvironment();
    if (!statePath.isEmpty()) new qsc::TestStateReporter(windows.Main(), statePath);  // owned by the window
    // The About window shows first, as a splash; the main window follows.
    windows.Start();
    return QApplication::exec();
}
