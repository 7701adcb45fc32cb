#include "app/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QScreen>
#include <QUrl>

#include "app/command_dispatch.h"
#include "app/common_dialog.h"
#include "app/donate_button.h"
#include "app/form1.h"
#include "app/frm_preview.h"
#include "app/main_toolbar.h"
#include "app/minimum_size.h"
#include "app/site_links.h"
#include "button/skin_button.h"
#include "capture/capture_windows.h"
#include "capture/x11_grabber.h"
#include "platform/raster/color.h"
#include "platform/screen/units.h"
#include "platform/screen/window_placement.h"
#include "platform/system_colors.h"

namespace qsc {

namespace {
constexpr double kClientWidthTwips = 10050;
constexpr double kClientHeightTwips = 5115;

QRect TwipsRect(double left, double top, double width, double height) {
    const Dpi dpi = ScreenDpi();
    return QRect(TwipsToPixels(left, dpi.x), TwipsToPixels(top, dpi.y), TwipsToPixels(width, dpi.x),
                 TwipsToPixels(height, dpi.y));
}

QLabel* MakeSiteLabel(QWidget* toolbar) {
    auto* label = new QLabel(" " + QUrl(SiteRoot()).host(), toolbar);
    label->setObjectName("Label20");
    label->setGeometry(TwipsRect(0, 0, 3015, 375));
    QFont font("Arial", 12);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(GetSysColor(COLOR_HIGHLIGHT)));
    label->setPalette(palette);
    label->setForegroundRole(QPalette::WindowText);  // inside a toolbar it would take ButtonText
    label->setAutoFillBackground(false);
    label->setCursor(Qt::PointingHandCursor);
    // The label lies beneath the toolbar's buttons, as a label lies beneath
    // the controls of its container: the buttons' icons and captions are
    // drawn over it, and it takes no clicks (none is bound to it).
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->lower();
    return label;
}
}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle("Quenvaris Screen Capture");
    setWindowIcon(QIcon(":/icons/app-icon.svg"));

    workspace_ = new QMdiArea(this);
    workspace_->setObjectName("Workspace");
    workspace_->setBackground(ToQColor(GetSysColor(COLOR_APPWORKSPACE)));
    // The workspace scrolls when the preview is larger than it.
    workspace_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(workspace_);

    Toolbar1 = new MainToolbar(this);
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    connect(Toolbar1, &MainToolbar::ButtonClick, this, &frmMain::OnButtonClick);
    connect(Toolbar1, &MainToolbar::ButtonMenuClick, this, &frmMain::OnButtonMenuClick);

    Text1 = new QLineEdit("Text1", Toolbar1);
    Text1->setObjectName("Text1");
    Text1->setGeometry(TwipsRect(9960, 0, 1095, 375));
    Text1->setVisible(false);
    Label20 = MakeSiteLabel(Toolbar1);
    SkinButton1 = PlaceDonateButton(Toolbar1);
    connect(SkinButton1, &SkinButton::Click, this, [this] { OpenLink(DonatePageUrl()); });

    grabber_ = std::make_unique<X11Grabber>();

    resize(TwipsRect(0, 0, kClientWidthTwips, kClientHeightTwips).size());
    CentreOnScreen();
}

frmMain::~frmMain() = default;

void frmMain::CentreOnScreen() {
    PlaceOnScreen(*this);
    centredAt_ = pos();
}

void frmMain::SetCaptureSourceMode(int16_t mode) {
    modeBeforeCommand_ = Text1->text();
    Text1->setText(QString::number(mode));
}

QString frmMain::CaptureSourceMode() const { return Text1->text(); }

// Every page the program opens goes through the Donate button's OpenLink.
void frmMain::OpenLink(const QString& address) { SkinButton1->OpenLink(address); }

void frmMain::PlayShutterSound() {
    sound_.PlayFileAsync((QCoreApplication::applicationDirPath() + "/camera.wav").toStdString());
}

frmPreview* frmMain::Preview() {
    if (preview_ == nullptr) preview_ = new frmPreview(workspace_);
    return preview_;
}

void frmMain::FitPreviewToPicture() { Preview()->FitPreviewToPicture(); }

Form1* frmMain::HolderForm() {
    if (form1_ == nullptr) form1_ = new Form1(this);
    return form1_;
}

void frmMain::OnButtonClick(const QString& key) {
    DispatchButtonClick(key, *this);
    ++commandsDone_;
    ReportTestState();
}

void frmMain::OnButtonMenuClick(const QString& key) {
    DispatchButtonMenuClick(key, *this);
    ++commandsDone_;
    ReportTestState();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    OnResize();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Minimising, maximising and restoring count as resizes of the window.
    if (event->type() == QEvent::WindowStateChange) {
        OnResize();
        KeepComingBack();
    }
    if (event->type() == QEvent::ActivationChange) {
        // Back and active after an area capture: done.
        if (isActiveWindow()) bringingBack_ = false;
        ReportTestState();
    }
}

void frmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The window manager's frame is known only once the window is mapped:
    // centre the whole frame once it is.
    if (!centredWithFrame_ && isVisible() && frameGeometry() != geometry()) {
        centredWithFrame_ = true;
        CentreOnScreen();
    }
    ReportTestState();
}

void frmMain::OnResize() {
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
    ReportTestState();
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    // Every other window of the program closes with the main window (the
    // About window and the overlay, when open), the hidden holder last; the
    // preview is the main window's child and goes with it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window != form1_ && window->isVisible()) window->close();
    }
    if (form1_ != nullptr) form1_->close();
    QCoreApplication::quit();
}

}  // namespace qsc
