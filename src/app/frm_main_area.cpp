// frmMain's area capture through the selection overlay, and what the overlay
// calls back when the selection ends.
#include <QTimer>

#include "app/form1.h"
#include "app/frm_capture_rectangle.h"
#include "app/frm_main.h"
#include "app/frm_preview.h"
#include "platform/event_pump.h"
#include "platform/screen/window_manager_wait.h"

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
    show();
    // Reported once the overlay, which is closing, has gone.
    QTimer::singleShot(0, this, &frmMain::ReportTestState);
}

}  // namespace qsc
