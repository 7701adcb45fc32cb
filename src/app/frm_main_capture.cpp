// frmMain's desktop and active-window captures, and what the main window
// does when a capture gets no picture.
#include <QLineEdit>
#include <QMessageBox>

#include "app/frm_main.h"
#include "app/frm_preview.h"
#include "platform/event_pump.h"
#include "platform/screen/window_manager_wait.h"

namespace qsc {

void frmMain::UseGrabber(std::unique_ptr<ScreenGrabber> grabber) { grabber_ = std::move(grabber); }

void frmMain::CaptureDesktop() {
    ProcessPendingEvents();
    hide();  // the preview, a child, vanishes with the window
    WaitForWindowManagerToRelease(winId(), ReleaseWait::OffScreen);
    ProcessPendingEvents();
    const Grab grab = grabber_->Desktop();
    if (!grab.Taken()) return ReportCaptureProblem(grab);
    PlayShutterSound();
    ProcessPendingEvents();
    Preview()->SetPicture(grab.picture);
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
    const Grab grab = grabber_->ForegroundWindow();
    if (!grab.Taken()) return ReportCaptureProblem(grab);
    Preview()->SetPicture(grab.picture);
    FitPreviewToPicture();
    ProcessPendingEvents();
    PlayShutterSound();
    show();
}

void frmMain::ReportCaptureProblem(const Grab& grab) {
    Text1->setText(modeBeforeCommand_);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // Told to the end-to-end tests, which cannot read the box's text.
    setProperty("information", QString(grab.problemTitle + QLatin1Char('|') + grab.problem));
    ReportTestState();
    QMessageBox::information(this, grab.problemTitle, grab.problem, QMessageBox::Ok);
}

}  // namespace qsc
