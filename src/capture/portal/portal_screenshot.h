#pragma once
// The desktop portal's Screenshot call (org.freedesktop.portal.Screenshot):
// the desktop takes the picture, saves it to a file and names the file in its
// answer. Used where the program cannot read the screen itself (Wayland).
#include <QString>

#include <chrono>

#include "capture/portal/portal_wait.h"

namespace qsc {

// How long a screenshot may take before the request is given up.
constexpr std::chrono::milliseconds kPortalScreenshotTimeout{30000};

struct PortalScreenshotOptions {
    // Let the desktop's own picker ask the user what to take.
    bool interactive = false;
    std::chrono::milliseconds timeout = kPortalScreenshotTimeout;
    // Shows while the portal is late to answer, and lets the user give up;
    // none on the command line.
    SlowAnswerNotice* notice = nullptr;
};

enum class PortalScreenshotOutcome {
    Taken,      // file names the picture
    NoPortal,   // no session bus, or no screenshot portal on it
    Refused,    // the portal refused or failed
    Cancelled,  // the user cancelled the desktop's dialog, or gave up waiting
    TimedOut,   // no answer in time
    NoPicker,   // interactive was asked, and the portal has no picker (before version 2)
};

struct PortalScreenshot {
    PortalScreenshotOutcome outcome = PortalScreenshotOutcome::NoPortal;
    QString file;    // a local file when Taken
    QString detail;  // what the bus or the portal said, when not Taken
};

PortalScreenshot TakePortalScreenshot(const PortalScreenshotOptions& options);

// The version of the portal's Screenshot interface; 0 when there is none.
// Version 2 and later take the interactive option.
uint PortalScreenshotVersion();

// The first version whose Screenshot call takes the interactive option.
constexpr uint kInteractiveScreenshotVersion = 2;

}  // namespace qsc
