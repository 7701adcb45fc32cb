#pragma once
// The program's top-level windows and their order at start: the About window
// first, as a splash; the main window when the splash's timer fires (or made
// hidden earlier, when the About window reaches its SkinButton1). The main
// window's "About" shows the About window again.
#include <QObject>
#include <QPointer>

#include <memory>

#include "app/about_window.h"

namespace qsc {

class MainWindow;

class ProgramWindows : public QObject, public AboutWindowHost {
    Q_OBJECT
public:
    ProgramWindows();
    ~ProgramWindows() override;

    // The start of the program: only the splash is shown.
    void Start() { ShowAboutWindow(); }

    // The About window: made and shown, or brought forward when it is open
    // (its timer keeps running).
    void ShowAboutWindow();
    // The open About window, or nullptr.
    AboutWindow* About() const { return about_; }

    // The main window, made hidden on first use.
    MainWindow& Main();
    // The main window when it exists, or nullptr.
    MainWindow* ExistingMainWindow() const { return main_.get(); }

    SkinButton& LinkButton() override;
    void ShowMainWindow() override;

private:
    std::unique_ptr<MainWindow> main_;
    QPointer<AboutWindow> about_;
};

}  // namespace qsc
