#include "capture/x11_grabber.h"

#include "capture/capture_windows.h"

namespace qsc {

Grab X11Grabber::Desktop() { return Grab{GrabDesktop(), {}, {}}; }

Grab X11Grabber::ForegroundWindow() { return Grab{GrabForegroundWindow(), {}, {}}; }

}  // namespace qsc
