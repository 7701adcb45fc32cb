// frmMain's desktop and active-window captures.
#include "app/frm_main.h"
#include "app/frm_preview.h"
#include "capture/capture_windows.h"
#include "platform/event_pump.h"
#include "platform/screen/window_manager_wait.h"

namespace qsc {

void frmMain::CaptureDesktop() {
    ProcessPendingEvents();
    hide();  // the preview, a child, vanishes with the window
    WaitForWindowManagerToRelease(winId(), ReleaseWait::OffScreen);
    ProcessPendingEvents();
    PlayShutterSound();
    ProcessPendingEvents();
    Preview()->SetPicture(GrabDesktop());
    Preview()->show();
    FitPreviewToPicture();
    show();
}

void frmMain::CaptureActiveWindow() {
    ProcessPendingEvents();
    hide();
    WaitForWindowManagerToRelease(winId(), ReleaseWait::OffScreenAndDeactivated);
    ProcessPendingEvents();
    // With this window hidden, the foreground window is the one the window
    // manager activated in its place.
    Preview()->SetPicture(GrabForegroundWindow());
    FitPreviewToPicture();
    ProcessPendingEvents();
    PlayShutterSound();
    show();
}

}  // namespace qsc
