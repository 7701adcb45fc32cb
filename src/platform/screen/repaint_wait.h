#pragma once
// After windows of the program went off the X screen: waits until the windows
// they uncovered have painted themselves again, so that a grab that follows
// shows them as the user sees them a moment later, not the background the X
// server fills an uncovered area with until its owner has answered the Expose.
//
// The X server's DAMAGE extension reports every change of the screen's
// pixels. The wait ends once the screen has not changed for a quiet period,
// or at a cap, so that a screen that never stops changing (a video, an
// animation) does not hold the grab.
#include <chrono>

#include "platform/screen/x11_display.h"

namespace qsc {

// A client answers an Expose within a few milliseconds (an xterm uncovered on
// the test server repainted all of its lines within 1 ms); a window manager
// that redraws a frame and then its client restarts the period with each
// repaint. 30 ms leaves a client many times that, even on a loaded machine,
// and is what every capture after hiding a window costs when nothing was
// uncovered: the click on Capture Image until the picture shows stays within
// its 60 ms.
inline constexpr std::chrono::milliseconds kRepaintQuietPeriod{30};
// The longest a grab waits for the screen to settle.
inline constexpr std::chrono::milliseconds kRepaintWaitCap{250};

enum class RepaintWaitEnd {
    Quiet,        // the screen did not change for the quiet period
    Cap,          // it was still changing when the cap came
    Unavailable,  // no X display, or its server lacks DAMAGE: nothing was waited for
};

struct RepaintWait {
    RepaintWaitEnd end = RepaintWaitEnd::Unavailable;
    int changes = 0;  // how often the screen changed during the wait
};

// Watches through a connection of its own to $DISPLAY: the events of the
// application's connection are Qt's to read.
RepaintWait WaitForUncoveredWindowsToRepaint(std::chrono::milliseconds quiet = kRepaintQuietPeriod,
                                             std::chrono::milliseconds cap = kRepaintWaitCap);
// Watches through `watcher`, a connection whose events nothing else reads.
RepaintWait WaitForUncoveredWindowsToRepaint(X11Display& watcher,
                                             std::chrono::milliseconds quiet = kRepaintQuietPeriod,
                                             std::chrono::milliseconds cap = kRepaintWaitCap);

}  // namespace qsc
