#pragma once
// Captures through the desktop portal's Screenshot call, where the program
// cannot read the screen itself (Wayland). The desktop saves the picture to a
// file; it is read with the checked reader and removed when temporary.
#include <chrono>

#include "capture/portal/portal_screenshot.h"
#include "capture/screen_grabber.h"

namespace qsc {

class PortalGrabber final : public ScreenGrabber {
public:
    // notice shows while the portal is late to answer and lets the user give
    // up (the window's captures); without one the wait ends at the timeout.
    explicit PortalGrabber(std::chrono::milliseconds timeout = kPortalScreenshotTimeout,
                           SlowAnswerNotice* notice = nullptr)
        : timeout_(timeout), notice_(notice) {}
    Grab Desktop() override;
    // The portal's picture is of the whole desktop already.
    Grab AllMonitors() override { return Desktop(); }
    // Wayland lets no program read another's window: the desktop's own
    // picker (an interactive screenshot) lets the user choose it, where the
    // portal offers one; otherwise the answer is that it is not available.
    // The desktop's picker chooses and copies in one step: afterChoice has
    // no moment to run in and is not called.
    Grab ForegroundWindow(const std::function<void()>& afterChoice) override;

private:
    Grab Take(bool interactive);
    std::chrono::milliseconds timeout_;
    SlowAnswerNotice* notice_;
};

// The texts of the information box for a screenshot that was not taken;
// interactive when the desktop's picker was asked to let the user choose.
Grab PortalProblem(PortalScreenshotOutcome outcome, const QString& detail, bool interactive = false);

}  // namespace qsc
