#pragma once
// What the main window's toolbar and capture menu can do: the steps that the
// two dispatch tables call. MainWindow implements it; tests record the calls.
#include <QString>

#include "app/capture_source.h"

namespace qsc {

class MainCommands {
public:
    virtual ~MainCommands() = default;
    // Where the next picture comes from (shown in the hidden Text1).
    virtual void SetCaptureSource(CaptureSource source) = 0;
    virtual void CaptureDesktop() = 0;
    virtual void CaptureActiveWindow() = 0;
    virtual void StartAreaCapture() = 0;
    virtual void OpenImage() = 0;
    virtual void SaveImage() = 0;
    // Opens a full web address in the default browser and returns at once.
    virtual void OpenLink(const QString& address) = 0;
    // Shows the About window, modeless (brings it forward when it is open).
    virtual void ShowAboutWindow() = 0;
};

}  // namespace qsc
