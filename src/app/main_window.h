#pragma once
// MainWindow: the program's main window. An MDI parent whose workspace holds the
// preview; its toolbar starts every command through the two dispatch tables.
// Closing it closes every window of the program, and the program ends.
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "app/area_capture_host.h"
#include "app/capture_source.h"
#include "app/main_commands.h"
#include "app/main_shortcuts.h"
#include "app/picture_file_commands.h"
#include "app/preview_pane.h"
#include "capture/portal/portal_wait.h"
#include "capture/screen_grabber.h"
#include "platform/screen/window_manager_wait.h"
#include "platform/sound/sound_player.h"

class QLabel;
class QLineEdit;
class QMdiArea;

namespace qsc {

class CaptureCountdown;
class CommonDialog;
class AreaOverlay;
class MainToolbar;
class PortalWaitWindow;
class SkinButton;

class MainWindow : public QMainWindow,
                public MainCommands,
                private AreaCaptureHost,
                private PictureFileWindows,
                private PictureFilePrompts {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The grabber every capture reads the screen with (X11 grabs until set).
    void UseGrabber(std::unique_ptr<ScreenGrabber> grabber);
    // What shows while the desktop is late to take a picture (a grabber that
    // asks the desktop is given it), made on first use.
    SlowAnswerNotice& WaitNotice();

    // The commands of the dispatch tables.
    void SetCaptureSource(CaptureSource source) override;
    void CaptureDesktop() override;
    void CaptureActiveWindow() override;
    void StartAreaCapture() override;
    void OpenImage() override;
    void SaveImage() override;
    // Puts the picture Save would write (or an opened one) on the clipboard;
    // does nothing when there is none.
    void CopyImage();
    void OpenLink(const QString& address) override;
    // Asks for the About window (AboutWindowRequested); the program shows it.
    void ShowAboutWindow() override { emit AboutWindowRequested(); }

    // CaptureSourceMode: the capture source's number as text, as the hidden
    // Text1 shows it ("Text1" until the first command that sets it).
    QString CaptureSourceMode() const;
    // Plays camera.wav from the program's folder or data folder, asynchronously; the
    // desktop's default event sound when the file is missing.
    void PlayShutterSound() override;
    void FitPreviewToPicture();
    // The preview; the first resize of the window creates it (this creates it
    // too when asked earlier).
    PreviewPane* Preview() override;
    // The area-selection overlay, while it exists.
    AreaOverlay* CaptureOverlay() const;
    // The one file dialog of the open and save commands (object name "CD1").
    CommonDialog& FileDialog();
    QMdiArea* Workspace() const { return workspace_; }
    MainToolbar* Toolbar() const { return toolbar_; }
    // The "Donate" button on the toolbar.
    SkinButton* DonateButton() const { return donateButton_; }
    // True while the window stands where it centred itself with its frame.
    bool StandsWhereCentred() const;
    // The status line's text: the picture's size, source and zoom.
    QString StatusLine() const;
    // The countdown of a delayed capture (tests set its tick and drive it).
    CaptureCountdown& DelayCountdown() const { return *countdown_; }

signals:
    void AboutWindowRequested();
    // A toolbar or menu command has run to its end (or to its dialog).
    void CommandFinished();
    // An information box is about to show this title and text.
    void InformationShown(const QString& title, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What the overlay calls when a selection ends.
    void SetFullSizePicture(const Picture& picture) override;
    void RestoreMainWindow() override;
    void SelectionCancelled() override;
    void ShowMainWindow() override;
    void KeepComingBack();

    // What the open and save commands read and ask.
    CaptureSource Source() const override { return captureSource_; }
    Picture FullSizePicture() const override;
    std::optional<QString> AskOpenPath() override;
    std::optional<QString> AskSavePath() override;
    void ShowInformation(const QString& title, const QString& text) override;

    // Hides the window (the preview, a child, goes with it) and waits until
    // the window manager has released it as `wait` says, so that the grab
    // that follows does not find it on the screen.
    void HideForCapture(ReleaseWait wait);
    // A capture that got no picture: the window comes back, the source is
    // what it was before the command, and one information box says why.
    void ReportCaptureProblem(const Grab& grab);
    // Keeps the source and writes it into Text1.
    void ShowCaptureSource(CaptureSource source);
    // Says the current picture, its source and the zoom in the status bar.
    void UpdateStatusLine();

    void OnResize();
    void CentreOnScreen();
    void OnButtonClick(const QString& key);
    void OnButtonMenuClick(const QString& key);
    // Runs one toolbar command; a click while one runs is ignored.
    void RunCommand(const std::function<void()>& command);
    // Runs the command through RunCommand after the chosen capture delay
    // when `delayed`; the countdown counts as part of the command.
    void RunAfterCaptureDelay(bool delayed, const std::function<void()>& command);
    // The countdown said its seconds left, ran out, or was cancelled.
    void ShowCountdown(int secondsLeft);
    void EndCountdown();

    MainToolbar* toolbar_ = nullptr;
    QLineEdit* captureSourceField_ = nullptr;  // Text1: the source's number, hidden
    SkinButton* donateButton_ = nullptr;
    QMdiArea* workspace_ = nullptr;
    QPointer<PreviewPane> preview_;
    // The keyboard's actions; Copy and Save As also form the preview's context menu.
    MainShortcutActions shortcuts_;
    // The full-size copy of the last chosen area (the preview may show it cut).
    Picture fullSizePicture_;
    QPointer<AreaOverlay> overlay_;
    std::unique_ptr<CommonDialog> fileDialog_;
    std::unique_ptr<ScreenGrabber> grabber_;
    std::unique_ptr<PortalWaitWindow> waitWindow_;
    CaptureSource captureSource_ = CaptureSource::None;
    // The source before the last SetCaptureSource, put back when a capture
    // gets no picture.
    CaptureSource sourceBeforeCommand_ = CaptureSource::None;
    SoundPlayer sound_;
    bool centredWithFrame_ = false;
    QPoint centredAt_;  // where CentreOnScreen put the frame's top-left
    bool bringingBack_ = false;  // shown again after an area capture, not yet active
    bool commandRunning_ = false;  // a toolbar command has not returned yet
    CaptureCountdown* countdown_ = nullptr;
    QAction* cancelCountdown_ = nullptr;  // Escape, while the countdown runs
    std::function<void()> delayedCommand_;  // what runs once the countdown ends
    QLabel* statusLine_ = nullptr;  // in the status bar
    QString openPathAsked_;         // the last file the open dialog chose
    QString openedFileName_;        // the name of the file the preview shows
};

}  // namespace qsc
