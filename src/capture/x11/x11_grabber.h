#pragma once
// Captures by reading the X server's pixels (GrabDesktop, GrabForegroundWindow).
#include "capture/screen_grabber.h"

namespace qsc {

class X11Grabber final : public ScreenGrabber {
public:
    Grab Desktop() override;
    Grab AllMonitors() override;
    Grab ForegroundWindow(const std::function<void()>& afterChoice) override;
};

}  // namespace qsc
