#pragma once
// frmMain: the program's main window. An MDI parent whose workspace holds the
// preview; its toolbar starts every command through the two dispatch tables.
// Closing it closes every window of the program, and the program ends.
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

#include "app/area_capture_host.h"
#include "app/main_commands.h"
#include "capture/screen_grabber.h"
#include "platform/sound/sound_player.h"

class QLabel;
class QLineEdit;
class QMdiArea;

namespace qsc {

class CommonDialog;
class Form1;
class frmCaptureRectangle;
class MainToolbar;
class SkinButton;
class frmPreview;

class frmMain : public QMainWindow, public MainCommands, private AreaCaptureHost {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The grabber every capture reads the screen with (X11 grabs until set).
    void UseGrabber(std::unique_ptr<ScreenGrabber> grabber);

    // The commands of the dispatch tables.
    void SetCaptureSourceMode(int16_t mode) override;
    void CaptureDesktop() override;       // frm_main_capture.cpp
    void CaptureActiveWindow() override;  // frm_main_capture.cpp
    void StartAreaCapture() override;     // frm_main_area.cpp
    void OpenImage() override;            // frm_main_files.cpp
    void SaveImage() override;            // frm_main_files.cpp
    void OpenLink(const QString& address) override;
    // Asks for the About window (AboutWindowRequested); the program shows it.
    void ShowAboutWindow() override { emit AboutWindowRequested(); }

    // CaptureSourceMode: the text of the hidden Text1 ("Text1" until the first
    // command that sets it).
    QString CaptureSourceMode() const;
    // Plays camera.wav from the executable's folder, asynchronously; the
    // desktop's default event sound when the file is missing.
    void PlayShutterSound() override;
    void FitPreviewToPicture() override;
    // The preview; the first resize of the window creates it (this creates it
    // too when asked earlier).
    frmPreview* Preview();
    // The hidden holder of the full-size area capture, created on first use.
    Form1* HolderForm();
    // The area-selection overlay, while it exists (frm_main_area.cpp).
    frmCaptureRectangle* CaptureOverlay() const;
    // CD1, the one file dialog of the open and save commands.
    CommonDialog& CD1();
    QMdiArea* Workspace() const { return workspace_; }
    MainToolbar* Toolbar() const { return Toolbar1; }
    // The "Donate" button on the toolbar.
    SkinButton* DonateButton() const { return SkinButton1; }

    // Writes the state that end-to-end tests read (test_state.cpp), when
    // QSC_TEST_STATE_FILE names a file; does nothing otherwise.
    void ReportTestState();

signals:
    void AboutWindowRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What the overlay calls when a selection ends (frm_main_area.cpp).
    void SetPreviewPicture(const Picture& picture) override;
    void ShowPreview() override;
    void SetHolderPicture(const Picture& picture) override;
    void RestoreMainWindow() override;
    void ShowMainWindow() override;
    void KeepComingBack();

    // A capture that got no picture: the window comes back, the mode is what
    // it was before the command, and one information box says why.
    void ReportCaptureProblem(const Grab& grab);

    void OnResize();
    void CentreOnScreen();
    void OnButtonClick(const QString& key);
    void OnButtonMenuClick(const QString& key);

    MainToolbar* Toolbar1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label20 = nullptr;
    SkinButton* SkinButton1 = nullptr;
    QMdiArea* workspace_ = nullptr;
    QPointer<frmPreview> preview_;
    QPointer<Form1> form1_;
    QPointer<frmCaptureRectangle> overlay_;
    std::unique_ptr<CommonDialog> cd1_;
    std::unique_ptr<ScreenGrabber> grabber_;
    QString modeBeforeCommand_;  // CaptureSourceMode before the last SetCaptureSourceMode
    SoundPlayer sound_;
    bool centredWithFrame_ = false;
    QPoint centredAt_;  // where CentreOnScreen put the frame's top-left
    bool bringingBack_ = false;  // shown again after an area capture, not yet active
    int commandsDone_ = 0;  // toolbar and menu commands finished, for ReportTestState
};

}  // namespace qsc
