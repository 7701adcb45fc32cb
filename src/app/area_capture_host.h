#pragma once
// What the area overlay needs from the rest of the program when a selection
// ends: where the two copies of the rectangle go, the shutter sound, and the
// main window's return.
#include "capture/picture.h"

namespace qsc {

class AreaCaptureHost {
public:
    virtual ~AreaCaptureHost() = default;
    virtual void SetPreviewPicture(const Picture& picture) = 0;
    virtual void FitPreviewToPicture() = 0;
    virtual void ShowPreview() = 0;
    // The hidden full-size holder (Form1.Picture1).
    virtual void SetHolderPicture(const Picture& picture) = 0;
    virtual void PlayShutterSound() = 0;
    // Sets the main window's state back to normal (from minimised).
    virtual void RestoreMainWindow() = 0;
    virtual void ShowMainWindow() = 0;
};

}  // namespace qsc
