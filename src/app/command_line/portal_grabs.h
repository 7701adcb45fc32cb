#pragma once
// The command line's captures on a Wayland desktop, where no program reads
// the screen itself: every picture comes from the desktop portal, in the
// outputs' device pixels. --desktop is the portal's picture of every output,
// --area X,Y,W,H a rectangle of it, the interactive --area a selection over
// it, --window the desktop's own picker where the portal offers one. Neither
// one monitor alone nor the mouse pointer can be had there.
#include <QString>

#include <functional>
#include <optional>

#include "app/command_line/capture_request.h"
#include "app/command_line/command_line_grabs.h"
#include "capture/screen_grabber.h"

namespace qsc {

// Why the request cannot be served through the portal at all (said before
// any wait); empty when it can.
QString PortalRefusal(const CaptureRequest& request);

// selectArea shows the selection over the frozen picture (the window module's).
Capture CaptureThroughPortal(
    const CaptureRequest& request, ScreenGrabber& portal,
    const std::function<std::optional<Picture>(const Picture& frozen)>& selectArea);

}  // namespace qsc
