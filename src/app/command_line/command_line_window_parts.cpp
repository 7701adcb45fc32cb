/*
 * Supplies the command line with the functions that need widgets or the portal, gathered in one
 * table that callers get from WindowSystemParts.
 */
#include <QApplication>

#include "app/command_line/capture_output.h"
#include "app/command_line/command_line_capture.h"
#include "app/command_line/interactive_area.h"
#include "app/command_line/portal_grabs.h"
#include "capture/portal/portal_grabber.h"
#include "platform/screen/qt_window_system.h"

namespace qsc {

namespace {

// QApplication keeps the reference to argc, so argc and argv must outlive the returned object.
std::unique_ptr<QCoreApplication> MakeWidgetApplication(int& argc, char** argv) {
    auto application = std::make_unique<QApplication>(argc, argv);
    InstallQtWindowSystem();
    return application;
}

Capture CaptureFromPortal(const CaptureRequest& request, const std::function<void()>& playShutterSound) {
    PortalGrabber portal;
    // The lambda holds playShutterSound by reference, which is enough because CaptureThroughPortal
    // calls it before returning and doesn't store it.
    return CaptureThroughPortal(request, portal, [&playShutterSound](const Picture& frozen) {
        return SelectAreaOnFrozenScreen(frozen, playShutterSound);
    });
}

}  // namespace

const CommandLineWindowParts& WindowSystemParts() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CommandLineWindowParts parts{MakeWidgetApplication, SelectAreaOnFrozenScreen, WriteCapture,
                                              CaptureFromPortal};
    return parts;
}

}  // namespace qsc
