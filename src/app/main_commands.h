#pragma once
// What the main window's toolbar and capture menu can do: the steps that the
// two dispatch tables call. frmMain implements it; tests record the calls.
#include <QString>

#include <cstdint>

namespace qsc {

class MainCommands {
public:
    virtual ~MainCommands() = default;
    // Writes CaptureSourceMode (the hidden Text1) as the decimal form of mode.
    virtual void SetCaptureSourceMode(int16_t mode) = 0;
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
