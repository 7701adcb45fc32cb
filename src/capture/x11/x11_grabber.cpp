#include "capture/x11/x11_grabber.h"

#include <QCoreApplication>

#include "capture/grab_failure.h"
#include "capture/x11/capture_windows.h"
#include "platform/screen/screen_windows.h"

namespace qsc {

namespace {

QString Title() { return QCoreApplication::translate("qsc::Capture", "Capture Image"); }

// A grab that brought no pixels is said so; the capture shown before stays.
Grab Checked(Picture picture) {
    if (GrabFailed(picture)) return Grab{{}, Title(), GrabFailureText()};
    return Grab{std::move(picture), {}, {}};
}

}  // namespace

Grab X11Grabber::Desktop() { return Checked(GrabDesktop()); }

Grab X11Grabber::AllMonitors() { return Checked(GrabWholeDesktop()); }

Grab X11Grabber::ForegroundWindow(const std::function<void()>& afterChoice) {
    // With no window active (or one that went before it was copied) there is
    // nothing to capture: said so, and the capture shown before stays.
    Picture picture = GrabForegroundWindow(afterChoice);
    if (GrabFailed(picture) && !DisplayConnectionLost())
        return Grab{{}, Title(), QCoreApplication::translate("qsc::Capture", "There is no window to capture.")};
    return Checked(std::move(picture));
}

}  // namespace qsc
