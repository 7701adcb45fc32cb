/*
 * Creates the two top-level windows on demand and brings them forward, serving as the About
 * window's host for reaching the main one.
 */
#include "app/program_windows.h"

#include "app/main_window.h"

namespace qsc {

ProgramWindows::ProgramWindows() = default;

ProgramWindows::~ProgramWindows() {
    // Runs before main_ is destroyed; the QPointer is null if the window has already gone, and
    // deleting null does nothing.
    delete about_.data();
}

void ProgramWindows::ShowAboutWindow() {
    if (about_ == nullptr) about_ = new AboutWindow(*this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

MainWindow& ProgramWindows::Main() {
    if (!main_) {
        main_ = std::make_unique<MainWindow>();
        // Connected only on creation, so one request calls the slot once.
        connect(main_.get(), &MainWindow::AboutWindowRequested, this, &ProgramWindows::ShowAboutWindow);
    }
    return *main_;
}

SkinButton& ProgramWindows::LinkButton() { return *Main().DonateButton(); }

void ProgramWindows::ShowMainWindow() {
    MainWindow& window = Main();
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace qsc
