/*
 * Picks the grabber for the session: the portal one gets a timeout and the notice, the X11 one
 * needs neither.
 */
#include "capture/screen_grabber.h"

#include "capture/portal/portal_grabber.h"
#include "capture/x11/x11_grabber.h"

namespace qsc {

std::unique_ptr<ScreenGrabber> MakeScreenGrabber(const SessionFacts& session, SlowAnswerNotice* notice) {
    if (CapturesThroughPortal(session)) return std::make_unique<PortalGrabber>(kPortalScreenshotTimeout, notice);
    return std::make_unique<X11Grabber>();
}

}  // namespace qsc
