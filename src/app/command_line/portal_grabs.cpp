/*
 * Turns a capture request into calls on the portal's grabber and gives back either a picture or an
 * error text. PortalRefusal names the requests that can't be served, and CaptureThroughPortal
 * serves the others by its mode. A failed grab ends the capture at once with the grabber's own
 * problem text, before any cutting or selecting.
 */
#include "app/command_line/portal_grabs.h"

#include "app/command_line/command_line_text.h"
#include "capture/picture_cut.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"

namespace qsc {

namespace {

// The portal's answer as the command line's: a picture, or the one text that
// says why there is none.
Capture FromGrab(const Grab& grab) {
    if (!grab.Taken()) return FailedCapture(grab.problem);
    return Capture{grab.picture, ExitStatus::Success, QString()};
}

}  // namespace

QString PortalRefusal(const CaptureRequest& request) {
    // Tested before the pointer, so a request with both gets the --screen text.
    if (request.mode == CaptureMode::Monitor)
        return CommandLineText(QT_TRANSLATE_NOOP(
            "qsc::CommandLine",
            "--screen is not available on a Wayland desktop, whose portal gives pictures of the whole desktop "
            "only: capture it with --desktop, or a part of it with --area"));
    if (request.pointer)
        return CommandLineText(QT_TRANSLATE_NOOP(
            "qsc::CommandLine",
            "--pointer is not available on a Wayland desktop: the desktop portal's pictures come without the "
            "mouse pointer"));
    return QString();
}

// Doesn't look at request.pointer: a caller that skips PortalRefusal gets a picture with no word
// about the pointer.
Capture CaptureThroughPortal(const CaptureRequest& request, ScreenGrabber& portal,
                             const std::function<std::optional<Picture>(const Picture& frozen)>& selectArea) {
    switch (request.mode) {
    case CaptureMode::Desktop:
        return FromGrab(portal.Desktop());
    case CaptureMode::ActiveWindow:
        return FromGrab(portal.ForegroundWindow({}));
    case CaptureMode::Area: {
        const Capture whole = FromGrab(portal.Desktop());
        if (whole.status != ExitStatus::Success) return whole;
        // The whole picture's size is needed only for the error text, which tells the user what
        // the area missed.
        const int32_t width = whole.picture.PixelWidth();
        const int32_t height = whole.picture.PixelHeight();
        const Dpi dpi = ScreenDpi();
        const Picture cut = CutPicture(whole.picture, request.area, dpi.x, dpi.y);
        // An empty cut means no picture came from the rectangle, and is reported as a failure
        // rather than passed on as a success.
        if (cut.IsEmpty()) return FailedCapture(AreaOutsideText(request.area, width, height));
        return Capture{cut, ExitStatus::Success, QString()};
    }
    case CaptureMode::InteractiveArea: {
        const Capture frozen = FromGrab(portal.AllMonitors());
        if (frozen.status != ExitStatus::Success) return frozen;
        // selectArea gives nullopt when the user cancels; SelectedArea turns either outcome into a
        // Capture.
        return SelectedArea(selectArea(frozen.picture));
    }
    // Leaves the switch for the refusal below, whose text for this mode is never empty.
    case CaptureMode::Monitor:
        break;
    }
    return FailedCapture(PortalRefusal(request));
}

}  // namespace qsc
