#pragma once
// The screen grabber the program captures with, chosen once when it starts:
// X11 grabs on an X11 session, the desktop portal on a Wayland session. The
// application asks for pictures only through this interface.
#include <QString>

#include <functional>
#include <memory>

#include "capture/picture.h"
#include "capture/portal/portal_wait.h"
#include "platform/session_kind.h"

namespace qsc {

// A picture, or why there is none: a title and a text for one information box.
struct Grab {
    Picture picture;
    QString problemTitle;
    QString problem;  // empty when the picture was taken
    // The user gave the capture up: nothing to tell them.
    bool cancelled = false;
    bool Taken() const { return problem.isEmpty(); }
};

class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;
    // The whole primary screen.
    virtual Grab Desktop() = 0;
    // Every monitor at once: what the area overlay freezes, so that an area
    // can be dragged on any of them.
    virtual Grab AllMonitors() = 0;
    // The foreground window with its frame, or what the desktop lets the
    // user pick in its place. Where the program chooses the window itself
    // (X11), afterChoice runs once between the choice and the copy.
    virtual Grab ForegroundWindow(const std::function<void()>& afterChoice) = 0;
};

// The grabber for the session the program runs in. notice (which must
// outlive the grabber) shows while the desktop portal is late to answer.
std::unique_ptr<ScreenGrabber> MakeScreenGrabber(const SessionFacts& session, SlowAnswerNotice* notice = nullptr);

}  // namespace qsc
