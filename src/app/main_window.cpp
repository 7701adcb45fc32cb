#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>

#include "app/active_window.h"
#include "app/area_overlay.h"
#include "app/capture_countdown.h"
#include "app/command_dispatch.h"
#include "app/common_dialog.h"
#include "app/donate_button.h"
#include "app/main_toolbar.h"
#include "app/main_window_minimum_size.h"
#include "app/portal_wait_window.h"
#include "app/preview_pane.h"
#include "app/preview_status.h"
#include "app/shutter_sound_file.h"
#include "app/site_links.h"
#include "app/twips_rect.h"
#include "button/skin_button.h"
#include "capture/x11/x11_grabber.h"
#include "platform/event_pump.h"
#include "platform/raster/color.h"
#include "platform/screen/compositor_settle.h"
#include "platform/screen/repaint_wait.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"
#include "platform/screen/window_manager_wait.h"
#include "platform/screen/window_placement.h"
#include "platform/screen/x11_window_state.h"
#include "platform/session_kind.h"
#include "platform/system_colors.h"

namespace qsc {

namespace {
constexpr double kClientWidthTwips = 10050;
constexpr double kClientHeightTwips = 5115;
const char* const kWindowTitle = "Quenvaris Screen Capture";
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle(kWindowTitle);
    setWindowIcon(QIcon(":/icons/app-icon.svg"));

    workspace_ = new QMdiArea(this);
    workspace_->setObjectName("Workspace");
    workspace_->setBackground(ToQColor(GetSysColor(COLOR_APPWORKSPACE)));
    // The workspace scrolls when the preview is larger than it.
    workspace_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(workspace_);

    toolbar_ = new MainToolbar(this);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    connect(toolbar_, &MainToolbar::ButtonClick, this, &MainWindow::OnButtonClick);
    connect(toolbar_, &MainToolbar::ButtonMenuClick, this, &MainWindow::OnButtonMenuClick);

    captureSourceField_ = new QLineEdit(toolbar_);
    captureSourceField_->setObjectName("Text1");
    captureSourceField_->setGeometry(TwipsRect(9960, 0, 1095, 375));
    captureSourceField_->setVisible(false);
    ShowCaptureSource(CaptureSource::None);
    // Label20 shows the site's address in the toolbar's free space and
    // opens the site, as the About window's does.
    connect(toolbar_->SiteLink(), &SiteLinkLabel::Click, this, [this] { OpenLink(HomePageUrl()); });
    donateButton_ = PlaceDonateButton(toolbar_);
    // While the toolbar is too narrow for the Donate button, its "»" menu
    // offers the button's entry, which does what a click on it does.
    const auto openDonationPage = [this] { OpenLink(DonatePageUrl()); };
    connect(donateButton_, &SkinButton::Click, this, openDonationPage);
    connect(toolbar_->AddPlacedControl(donateButton_, donateButton_->Props().Caption), &QAction::triggered, this,
            openDonationPage);

    shortcuts_ = AddMainShortcuts(*this, {[this](const QString& key) { OnButtonClick(key); },
                                          [this] {
                                              CopyImage();
                                              emit CommandFinished();
                                          },
                                          [this](const QString& command) {
                                              Preview()->RunZoomCommand(command);
                                              emit CommandFinished();
                                          }});
    // The status line: the picture's size, where it came from, the zoom.
    statusLine_ = new QLabel(this);
    statusLine_->setObjectName("StatusLine");
    // As high while empty as with a text: the workspace keeps its size when
    // the first picture is said.
    statusLine_->setMinimumHeight(statusLine_->fontMetrics().height());
    statusBar()->addWidget(statusLine_, 1);

    // A delayed capture counts down in the title and the status bar, with the
    // window on the screen so that Escape reaches it.
    countdown_ = new CaptureCountdown(this);
    connect(countdown_, &CaptureCountdown::Counting, this, &MainWindow::ShowCountdown);
    connect(countdown_, &CaptureCountdown::Elapsed, this, [this] {
        EndCountdown();
        RunCommand(delayedCommand_);
    });
    connect(countdown_, &CaptureCountdown::Cancelled, this, [this] {
        EndCountdown();
        emit CommandFinished();
    });
    cancelCountdown_ = new QAction(this);
    cancelCountdown_->setShortcut(QKeySequence(Qt::Key_Escape));
    cancelCountdown_->setShortcutContext(Qt::WindowShortcut);
    cancelCountdown_->setEnabled(false);
    connect(cancelCountdown_, &QAction::triggered, countdown_, &CaptureCountdown::Cancel);
    addAction(cancelCountdown_);

    grabber_ = std::make_unique<X11Grabber>();
    // The sound server is reached now, off the interface thread, so the
    // first capture neither waits for it nor adds what the connection costs.
    sound_.ConnectAsync();

    resize(TwipsRect(0, 0, kClientWidthTwips, kClientHeightTwips).size());
    CentreOnScreen();
}

MainWindow::~MainWindow() = default;

void MainWindow::CentreOnScreen() {
    PlaceOnScreen(*this);
    centredAt_ = pos();
}

bool MainWindow::StandsWhereCentred() const { return centredWithFrame_ && pos() == centredAt_; }

void MainWindow::SetCaptureSource(CaptureSource source) {
    sourceBeforeCommand_ = captureSource_;
    if (source == CaptureSource::OpenedFile) openedFileName_ = QFileInfo(openPathAsked_).fileName();
    ShowCaptureSource(source);
}

void MainWindow::ShowCaptureSource(CaptureSource source) {
    captureSource_ = source;
    // Before the first command Text1 keeps the designer's text.
    captureSourceField_->setText(source == CaptureSource::None ? QStringLiteral("Text1") : CaptureSourceText(source));
    UpdateStatusLine();
}

void MainWindow::UpdateStatusLine() {
    // Before the constructor has made the status line, there is nothing to say.
    if (statusLine_ == nullptr) return;
    StatusLineFacts facts;
    facts.source = captureSource_;
    facts.fileName = openedFileName_;
    // The size of what Save and Copy take: the full-size area when one was chosen.
    const Picture& picture = captureSource_ == CaptureSource::Area && fullSizePicture_.Handle() != 0
                                 ? fullSizePicture_
                                 : Preview()->ShownPicture();
    facts.pixels = QSize(picture.PixelWidth(), picture.PixelHeight());
    facts.zoom = Preview()->Zoom();
    facts.zoomFits = Preview()->ZoomFits();
    statusLine_->setText(StatusLineText(facts));
}

QString MainWindow::StatusLine() const { return statusLine_ == nullptr ? QString() : statusLine_->text(); }

// The source itself decides; Text1 only shows it, for the form's sake.
QString MainWindow::CaptureSourceMode() const {
    return captureSource_ == CaptureSource::None ? QStringLiteral("Text1") : CaptureSourceText(captureSource_);
}

// Every page the program opens goes through the Donate button's OpenLink.
void MainWindow::OpenLink(const QString& address) { donateButton_->OpenLink(address); }

void MainWindow::PlayShutterSound() {
    sound_.PlayFileAsync(ShutterSoundFile().toStdString());
}

PreviewPane* MainWindow::Preview() {
    if (preview_ == nullptr) {
        preview_ = new PreviewPane(workspace_);
        preview_->setContextMenuPolicy(Qt::ActionsContextMenu);
        preview_->addActions({shortcuts_.copy, shortcuts_.saveAs});
        // A drag hands out what Copy takes: the full-size picture.
        preview_->SetDragPicture([this] { return PictureToCopy(*this); });
        connect(preview_, &PreviewPane::ViewChanged, this, &MainWindow::UpdateStatusLine);
    }
    return preview_;
}

void MainWindow::FitPreviewToPicture() { Preview()->FitPreviewToPicture(); }

void MainWindow::OnButtonClick(const QString& key) {
    RunAfterCaptureDelay(ButtonClickWaitsForDelay(key), [this, key] { DispatchButtonClick(key, *this); });
}

void MainWindow::OnButtonMenuClick(const QString& key) {
    RunAfterCaptureDelay(ButtonMenuClickWaitsForDelay(key), [this, key] { DispatchButtonMenuClick(key, *this); });
}

void MainWindow::RunAfterCaptureDelay(bool delayed, const std::function<void()>& command) {
    const int seconds = delayed ? toolbar_->CaptureDelaySeconds() : 0;
    if (seconds == 0 || commandRunning_) return RunCommand(command);
    // The countdown holds the command guard: anything started meanwhile is
    // refused as during any other command.
    commandRunning_ = true;
    delayedCommand_ = command;
    cancelCountdown_->setEnabled(true);
    countdown_->Start(seconds);
}

void MainWindow::ShowCountdown(int secondsLeft) {
    const QString text = CountdownText(secondsLeft);
    setWindowTitle(text);
    statusBar()->showMessage(text);
}

void MainWindow::EndCountdown() {
    cancelCountdown_->setEnabled(false);
    setWindowTitle(kWindowTitle);
    statusBar()->clearMessage();
    commandRunning_ = false;
}

void MainWindow::RunCommand(const std::function<void()>& command) {
    // The window stays on the screen while a picture is read (and events are
    // handled meanwhile): a click then starts nothing inside that command.
    if (commandRunning_) return;
    commandRunning_ = true;
    command();
    commandRunning_ = false;
    emit CommandFinished();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    OnResize();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Minimising, maximising and restoring count as resizes of the window.
    if (event->type() == QEvent::WindowStateChange) {
        OnResize();
        KeepComingBack();
    }
    if (event->type() == QEvent::ActivationChange) {
        // Back and active after an area capture: done.
        if (isActiveWindow()) bringingBack_ = false;
    }
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The window manager's frame is known only once the window is mapped:
    // centre the whole frame once it is.
    if (!centredWithFrame_ && isVisible() && frameGeometry() != geometry()) {
        centredWithFrame_ = true;
        CentreOnScreen();
    }
}

void MainWindow::OnResize() {
    const WindowShowState state = isMinimized()   ? WindowShowState::Minimised
                                  : isMaximized() ? WindowShowState::Maximised
                                                  : WindowShowState::Normal;
    const Dpi dpi = ScreenDpi();
    const QSize outer = frameGeometry().size();
    const SizeTwips outerTwips{outer.width() * TwipsPerPixel(dpi.x), outer.height() * TwipsPerPixel(dpi.y)};
    const SizeTwips wanted = EnforceMinimumOuterSize(outerTwips, state);
    const QSize frame = outer - size();
    // Tell the window manager too, so a drag stops at the minimum.
    setMinimumSize(QSize(TwipsToPixels(kMinimumOuterWidthTwips, dpi.x),
                         TwipsToPixels(kMinimumOuterHeightTwips, dpi.y)) - frame);
    if (!(wanted == outerTwips)) {
        resize(QSize(TwipsToPixels(wanted.width, dpi.x), TwipsToPixels(wanted.height, dpi.y)) - frame);
    }
    FitPreviewToPicture();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // A capture still counting down never starts.
    countdown_->Cancel();
    // Every other window of the program closes with the main window (the
    // About window and the overlay, when open); the preview is the main
    // window's child and goes with it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) window->close();
    }
    QCoreApplication::quit();
}

// The captures.

void MainWindow::UseGrabber(std::unique_ptr<ScreenGrabber> grabber) { grabber_ = std::move(grabber); }

SlowAnswerNotice& MainWindow::WaitNotice() {
    if (waitWindow_ == nullptr) waitWindow_ = std::make_unique<PortalWaitWindow>();
    return *waitWindow_;
}

void MainWindow::HideForCapture(ReleaseWait wait) {
    hide();
    WaitForWindowManagerToRelease(winId(), wait);
    WaitForCompositorToDropHiddenWindows();
    ProcessPendingEvents();
    // On X11 the windows this one covered repaint themselves only now, a
    // maximized window's every window at once: the grab waits for them.
    if (!CapturesThroughPortal(ReadSessionFacts())) WaitForUncoveredWindowsToRepaint();
}

void MainWindow::CaptureDesktop() {
    ProcessPendingEvents();
    HideForCapture(ReleaseWait::OffScreen);
    const Grab grab = grabber_->Desktop();
    if (!grab.Taken()) return ReportCaptureProblem(grab);
    PlayShutterSound();
    ProcessPendingEvents();
    Preview()->ShowPicture(grab.picture);
    show();
    // Back with the keyboard's focus, as before the capture: Ctrl+C or
    // Ctrl+S right after Print act on the new picture.
    activateWindow();
    RestoreActiveWindow(*this);
}

void MainWindow::CaptureActiveWindow() {
    ProcessPendingEvents();
    HideForCapture(ReleaseWait::OffScreenAndDeactivated);
    // With this window hidden, the foreground window is the one the window
    // manager activated in its place.
    const Grab grab = grabber_->ForegroundWindow(ProcessPendingEvents);
    if (!grab.Taken()) return ReportCaptureProblem(grab);
    Preview()->ShowPicture(grab.picture);
    ProcessPendingEvents();
    PlayShutterSound();
    show();
    activateWindow();
    RestoreActiveWindow(*this);
}

void MainWindow::ReportCaptureProblem(const Grab& grab) {
    ShowCaptureSource(sourceBeforeCommand_);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // A capture the user gave up needs no word; the window is simply back.
    if (grab.cancelled) {
        activateWindow();
        return;
    }
    ShowInformation(grab.problemTitle, grab.problem);
}

AreaOverlay* MainWindow::CaptureOverlay() const { return overlay_; }

void MainWindow::StartAreaCapture() {
    showMinimized();
    ProcessPendingEvents();
    HideForCapture(ReleaseWait::OffScreen);
    const Grab frozen = grabber_->AllMonitors();
    if (!frozen.Taken()) return ReportCaptureProblem(frozen);
    // One overlay for the program's life: its selection values carry over
    // from one selection to the next.
    if (overlay_ == nullptr) overlay_ = new AreaOverlay(*this, this);
    overlay_->SetPicture(frozen.picture);
    overlay_->show();
    overlay_->raise();
    overlay_->activateWindow();
}

// What the overlay calls when a selection ends.

void MainWindow::SetFullSizePicture(const Picture& picture) {
    fullSizePicture_ = picture;
    UpdateStatusLine();
}

void MainWindow::SelectionCancelled() {
    // Nothing was captured: the capture source goes back to what it was, and
    // the preview and the full-size copy were never touched.
    ShowCaptureSource(sourceBeforeCommand_);
}

void MainWindow::RestoreMainWindow() { setWindowState(windowState() & ~Qt::WindowMinimized); }

void MainWindow::ShowMainWindow() {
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
}

void MainWindow::KeepComingBack() {
    // Iconified after all while coming back: asked once more, as a task bar would.
    if (!bringingBack_ || !isVisible()) return;
    if (isMinimized() || IsIconic(static_cast<WindowId>(winId()))) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        RequestActivation(static_cast<WindowId>(winId()));
    }
}

// Opening and saving pictures.

CommonDialog& MainWindow::FileDialog() {
    if (fileDialog_ == nullptr) fileDialog_ = std::make_unique<CommonDialog>(this);
    return *fileDialog_;
}

void MainWindow::OpenImage() { qsc::OpenImage(*this, *this); }

void MainWindow::SaveImage() { qsc::SaveImage(*this, *this); }

void MainWindow::CopyImage() {
    const QImage image = PictureToCopy(*this);
    if (!image.isNull()) QGuiApplication::clipboard()->setImage(image);
}

Picture MainWindow::FullSizePicture() const { return fullSizePicture_; }

std::optional<QString> MainWindow::AskOpenPath() {
    FileDialog().PrepareOpen();
    std::optional<QString> path = FileDialog().Run();
    // Named in the status line once the file shows (SetCaptureSource).
    if (path) openPathAsked_ = *path;
    return path;
}

std::optional<QString> MainWindow::AskSavePath() {
    FileDialog().PrepareSave();
    return FileDialog().Run();
}

void MainWindow::ShowInformation(const QString& title, const QString& text) {
    emit InformationShown(title, text);
    QMessageBox::information(this, title, text, QMessageBox::Ok);
}

}  // namespace qsc
