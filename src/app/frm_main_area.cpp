// frmMain's area capture through the selection overlay, and what the overlay
// calls back when the selection ends.
#include <QTimer>

#include "app/form1.h"
#include "app/frm_capture_rectangle.h"
#include "app/frm_main.h"
#include "app/frm_preview.h"
#include "platform/event_pump.h"
#include "platform/screen/window_manager_wait.h"
#include "platform/screen/x11_window_state.h"

namespace qsc {

frmCaptureRectangle* frmMain::CaptureOverlay() const { return overlay_; }

void frmMain::StartAreaCapture() {
    showMinimized();
    ProcessPendingEvents();
    hide();
    WaitForWindowManagerToRelease(winId(), ReleaseWait::OffScreen);
    ProcessPendingEvents();
    const Grab frozen = grabber_->Desktop();
    if (!frozen.Taken()) return ReportCaptureProblem(frozen);
    // One overlay for the program's life: its selection values carry over
    // from one selection to the next.
    if (overlay_ == nullptr) overlay_ = new frmCaptureRectangle(*this, this);
    overlay_->SetPicture(frozen.picture);
    overlay_->show();
    overlay_->raise();
    overlay_->activateWindow();
}

void frmMain::SetPreviewPicture(const Picture& picture) { Preview()->SetPicture(picture); }

void frmMain::ShowPreview() { Preview()->show(); }

void frmMain::SetHolderPicture(const Picture& picture) { HolderForm()->Picture1->SetPicture(picture); }

void frmMain::RestoreMainWindow() { setWindowState(windowState() & ~Qt::WindowMinimized); }

void frmMain::ShowMainWindow() {
    // Qt may already count the window as normal from the window manager's
    // notices while it was hidden, and then leaves the iconic state of the
    // minimise in its X properties: the window manager would map it iconic,
    // off the screen. The window is brought back in the normal state.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    ForgetIconicState(static_cast<WindowId>(winId()));
    bringingBack_ = true;
    show();
    raise();
    activateWindow();
    // Reported once the overlay, which is closing, has gone.
    QTimer::singleShot(0, this, &frmMain::ReportTestState);
}

void frmMain::KeepComingBack() {
    // Iconified after all while coming back: asked once more, as a task bar would.
    if (!bringingBack_ || !isVisible()) return;
    if (isMinimized() || IsIconic(static_cast<WindowId>(winId()))) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        RequestActivation(static_cast<WindowId>(winId()));
    }
}

}  // namespace qsc
