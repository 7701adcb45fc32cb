#include "capture/x11_grabber.h"

#include "capture/capture_windows.h"

namespace qsc {

Grab X11Grabber::Desktop() { return Grab{GrabDesktop(), {}, {}}; }

Grab X11Grabber::AllMonitors() { return Grab{GrabWholeDesktop(), {}, {}}; }

Grab X11Grabber::ForegroundWindow() {
    // With no window active (or one that went before it was copied) there is
    // nothing to capture: said so, and the capture shown before stays.
    Picture picture = GrabForegroundWindow();
    if (picture.PixelWidth() <= 0 || picture.PixelHeight() <= 0)
        return Grab{{}, QStringLiteral("Capture Image"), QStringLiteral("There is no window to capture.")};
    return Grab{std::move(picture), {}, {}};
}

}  // namespace qsc
