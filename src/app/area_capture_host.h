#pragma once
// What the area overlay needs from the rest of the program when a selection
// ends: the preview, where the full-size copy goes, the shutter sound, and
// the main window's return.
#include "app/preview_display.h"
#include "capture/picture.h"

namespace qsc {

class AreaCaptureHost {
public:
    virtual ~AreaCaptureHost() = default;
    // The preview that shows the selection; none on the command line.
    virtual PreviewDisplay* Preview() = 0;
    // Keeps the full-size copy of the chosen area, which Save writes.
    virtual void SetFullSizePicture(const Picture& picture) = 0;
    virtual void PlayShutterSound() = 0;
    // Sets the main window's state back to normal (from minimised).
    virtual void RestoreMainWindow() = 0;
    virtual void ShowMainWindow() = 0;
    // The user ended the selection without choosing an area (Escape, a right
    // click before any drag, a click without movement): nothing was
    // captured, and whatever was captured before stays. The overlay closes
    // after this, and ShowMainWindow follows as after a capture.
    virtual void SelectionCancelled() = 0;
};

}  // namespace qsc
