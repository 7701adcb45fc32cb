// The main window's captures as a native Wayland client of the headless
// session, through the desktop portal, at the session's scale (1, and 2 in a
// second session): "Desktop" shows and saves the output's device pixels;
// "Rectangular Area" freezes the screen from one portal screenshot, runs the
// same overlay over it (full screen on the output) and "Save" writes exactly
// the chosen area; with the portal stopped a capture shows one information
// box and leaves the preview and the mode alone; with the portal hung a small
// window with Cancel shows within two seconds, Cancel brings the main window
// back, and the answer that comes later changes nothing; "Active Window"
// never shows a wrong picture.
//
// The headless compositor has no input devices, and sway gives clients no
// pointer without one, so the overlay's drag comes as Qt mouse events to its
// window; everything else is the real session.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <functional>

#include "app/area_overlay.h"
#include "app/main_window.h"
#include "app/preview_pane.h"
#include "capture/portal/portal_grabber.h"
#include "platform/image_io/bitmap_image.h"
#include "platform/image_io/image_file_reader.h"

namespace qsc {
namespace {

void RunEventsFor(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// Answers the next modal window (an information box, the file dialog) with
// the given action once it shows, from the event loop the modal runs.
void AnswerNextModal(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start(20);
}

// What the output shows, in its device pixels (grim's picture of it).
QImage Background() {
    return QImage(qEnvironmentVariable("QSC_WAYLAND_SHOWN")).convertToFormat(QImage::Format_RGB32);
}

// Saves the window's picture through the Save dialog and reads the file back.
QImage SavedPicture(MainWindow& window) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.bmp"));
    AnswerNextModal([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QLineEdit* name = dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (name == nullptr) {
            modal->close();
            return;
        }
        // The name goes into the name field as typed: selectFile() leaves
        // that field alone while it has the keyboard focus, which it has
        // once the compositor has activated the dialog, and Save would then
        // take the folder for the name.
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    window.SaveImage();
    const DecodedImage saved = ReadImageFile(path);
    if (!saved.error.isEmpty()) return QImage();
    // A copy: the image reads the decoded bitmap in place, which goes here.
    return BitmapAsImage(saved.bitmap, {}).convertToFormat(QImage::Format_RGB32).copy();
}

QWidget* VisibleWaitWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("PortalWaitWindow") && window->isVisible()) return window;
    return nullptr;
}

QImage PictureImage(const Picture& picture) {
    return BitmapAsImage(picture.Pixels(), picture.GetPalette()).convertToFormat(QImage::Format_RGB32);
}

int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++count;
    return count;
}

void SessionScript(const char* action) {
    QProcess script;
    script.start(QStringLiteral(QSC_SOURCE_DIR "/tests/support/wayland-session.sh"),
                 {QString::fromLatin1(action), qEnvironmentVariable("QSC_WAYLAND_DIR")});
    ASSERT_TRUE(script.waitForFinished(30000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
}

class WaylandCaptures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
        window_ = std::make_unique<MainWindow>();
        // As the program does: the grabber shows the window's notice while
        // the portal is late.
        window_->UseGrabber(std::make_unique<PortalGrabber>(kPortalScreenshotTimeout, &window_->WaitNotice()));
        window_->show();
        ASSERT_TRUE(WaitFor([&] { return window_->isVisible() && window_->windowHandle()->isExposed(); }));
    }
    void TearDown() override { window_.reset(); }

    QString Mode() const { return window_->CaptureSourceMode(); }

    std::unique_ptr<MainWindow> window_;
};

TEST_F(WaylandCaptures, DesktopShowsAndSavesTheOutputsDevicePixels) {
    window_->SetCaptureSource(CaptureSource::Screen);
    window_->CaptureDesktop();
    ASSERT_TRUE(WaitFor([&] { return window_->isVisible(); }));
    const Picture picture = window_->Preview()->GetPicture();
    EXPECT_EQ(DifferentPixels(PictureImage(picture), Background()), 0);
    EXPECT_TRUE(window_->Preview()->isVisible());
    EXPECT_EQ(Mode(), QStringLiteral("1"));
    // Save writes the output's pixels, no more: at scale 2 nothing is padded.
    const QImage saved = SavedPicture(*window_);
    EXPECT_EQ(saved.size(), Background().size());
    EXPECT_EQ(DifferentPixels(saved, Background()), 0);
}

TEST_F(WaylandCaptures, AreaOverTheFrozenPortalPictureSavesExactlyTheChosenArea) {
    window_->SetCaptureSource(CaptureSource::Area);
    window_->StartAreaCapture();
    AreaOverlay* overlay = window_->CaptureOverlay();
    ASSERT_NE(overlay, nullptr);
    const QSize output = Background().size();
    const qreal ratio = overlay->devicePixelRatioF();
    ASSERT_TRUE(WaitFor([&] { return overlay->isVisible() && overlay->size() * ratio == output; }))
        << overlay->width() << "x" << overlay->height() << " at " << ratio;
    // The overlay shows the frozen portal picture, not a live screen.
    EXPECT_EQ(DifferentPixels(PictureImage(overlay->GetPicture()), Background()), 0);
    RunEventsFor(200);

    const QPoint from(200, 150), to(431, 287);
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), overlay->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(overlay, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(300, 200), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(WaitFor([&] { return !overlay->isVisible() && window_->isVisible(); }));

    // The dragged rectangle, in the output's device pixels.
    const QRect area(from * ratio, QSize(to.x() - from.x(), to.y() - from.y()) * ratio);
    const QImage expected = Background().copy(area);
    EXPECT_EQ(DifferentPixels(PictureImage(window_->Preview()->GetPicture()), expected), 0);
    EXPECT_EQ(DifferentPixels(SavedPicture(*window_), expected), 0);
}

TEST_F(WaylandCaptures, WithThePortalStoppedACaptureShowsOneBoxAndChangesNothing) {
    window_->SetCaptureSource(CaptureSource::Screen);
    window_->CaptureDesktop();
    ASSERT_TRUE(WaitFor([&] { return window_->isVisible(); }));
    const Picture before = window_->Preview()->GetPicture();
    ASSERT_FALSE(before.IsEmpty());

    SessionScript("portal-stop");
    struct Restart {
        ~Restart() { SessionScript("portal-start"); }
    } restart;
    for (auto capture : {&MainWindow::CaptureDesktop, &MainWindow::StartAreaCapture, &MainWindow::CaptureActiveWindow}) {
        int boxes = 0;
        QString text;
        AnswerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            ++boxes;
            text = box->text();
            box->accept();
        });
        window_->SetCaptureSource(capture == &MainWindow::StartAreaCapture ? CaptureSource::Area : CaptureSource::Screen);
        (window_.get()->*capture)();
        RunEventsFor(100);
        EXPECT_EQ(boxes, 1);
        EXPECT_TRUE(text.contains(QStringLiteral("no screenshot portal is running"))) << text.toStdString();
        EXPECT_TRUE(window_->Preview()->GetPicture().SharesWith(before));
        EXPECT_EQ(Mode(), QStringLiteral("1"));
        EXPECT_TRUE(window_->isVisible());
        EXPECT_TRUE(window_->CaptureOverlay() == nullptr || !window_->CaptureOverlay()->isVisible());
    }
}

TEST_F(WaylandCaptures, WithThePortalHungTheUserCanGiveUpAndTheLateAnswerChangesNothing) {
    window_->SetCaptureSource(CaptureSource::Screen);
    window_->CaptureDesktop();
    ASSERT_TRUE(WaitFor([&] { return window_->isVisible(); }));
    const Picture before = window_->Preview()->GetPicture();
    ASSERT_FALSE(before.IsEmpty());

    window_->SetCaptureSource(CaptureSource::Screen);
    SessionScript("portal-freeze");
    struct Thaw {
        ~Thaw() { SessionScript("portal-thaw"); }
    } thaw;
    // Any box that shows is counted and closed, for as long as this test runs.
    int boxes = 0;
    QTimer boxWatch;
    QObject::connect(&boxWatch, &QTimer::timeout, [&boxes] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || qobject_cast<QMessageBox*>(modal) == nullptr) return;
        ++boxes;
        modal->close();
    });
    boxWatch.start(20);
    // Cancel as soon as the waiting window shows; it must show within two
    // seconds of the capture's start, while the main window is hidden.
    bool shownInTime = false;
    bool mainHidden = false;
    QElapsedTimer sinceStart;
    auto* watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout, [&, watch] {
        QWidget* waiting = VisibleWaitWindow();
        if (waiting == nullptr) return;
        watch->stop();
        watch->deleteLater();
        shownInTime = sinceStart.elapsed() < 2000;
        mainHidden = !window_->isVisible();
        auto* dialog = qobject_cast<QDialog*>(waiting);
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
    });
    watch->start(20);
    sinceStart.start();
    window_->CaptureDesktop();
    EXPECT_TRUE(shownInTime) << sinceStart.elapsed() << " ms";
    EXPECT_TRUE(mainHidden);
    EXPECT_LT(sinceStart.elapsed(), 10000);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(VisibleWaitWindow(), nullptr);
    // Giving up is no fault: no box, and the preview keeps its picture.
    RunEventsFor(100);
    EXPECT_EQ(boxes, 0);
    EXPECT_TRUE(window_->Preview()->GetPicture().SharesWith(before));
    EXPECT_EQ(Mode(), QStringLiteral("1"));

    // The portal wakes and answers the request that was given up: nothing changes.
    SessionScript("portal-thaw");
    RunEventsFor(1500);
    EXPECT_TRUE(window_->Preview()->GetPicture().SharesWith(before));
    EXPECT_EQ(boxes, 0);
    // And the next capture works as before.
    window_->CaptureDesktop();
    ASSERT_TRUE(WaitFor([&] { return window_->isVisible(); }));
    EXPECT_FALSE(window_->Preview()->GetPicture().SharesWith(before));
    EXPECT_EQ(DifferentPixels(PictureImage(window_->Preview()->GetPicture()), Background()), 0);
}

TEST_F(WaylandCaptures, ActiveWindowShowsNoWrongPicture) {
    // The wlroots backend offers the interactive screenshot, whose picker
    // (slurp) needs a pointer this session has not; the session's slurp
    // cancels the selection as the user's Escape would
    // (tests/support/slurp-cancelled.sh). The desktop refuses, and the
    // program says so instead of showing some other picture.
    window_->SetCaptureSource(CaptureSource::Screen);
    window_->CaptureDesktop();
    ASSERT_TRUE(WaitFor([&] { return window_->isVisible(); }));
    const Picture before = window_->Preview()->GetPicture();
    int boxes = 0;
    QString text;
    AnswerNextModal([&](QWidget* modal) {
        ++boxes;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
        modal->close();
    });
    window_->CaptureActiveWindow();
    RunEventsFor(100);
    EXPECT_EQ(boxes, 1);
    // In words, without the portal's raw answer code.
    EXPECT_TRUE(text.startsWith(QStringLiteral("No window was chosen"))) << text.toStdString();
    EXPECT_TRUE(window_->Preview()->GetPicture().SharesWith(before));
    EXPECT_TRUE(window_->isVisible());
}

}  // namespace
}  // namespace qsc
