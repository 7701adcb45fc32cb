#include "app/program_windows.h"

#include "app/frm_main.h"

namespace qsc {

ProgramWindows::ProgramWindows() = default;

ProgramWindows::~ProgramWindows() {
    delete about_.data();
}

void ProgramWindows::ShowAboutWindow() {
    if (about_ == nullptr) about_ = new frmabout(*this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

frmMain& ProgramWindows::MainWindow() {
    if (!main_) {
        main_ = std::make_unique<frmMain>();
        connect(main_.get(), &frmMain::AboutWindowRequested, this, &ProgramWindows::ShowAboutWindow);
    }
    return *main_;
}

SkinButton& ProgramWindows::LinkButton() { return *MainWindow().DonateButton(); }

void ProgramWindows::ShowMainWindow() {
    frmMain& window = MainWindow();
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace qsc
