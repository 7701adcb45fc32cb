#include "app/command_line/interactive_area.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include "app/area_capture_host.h"
#include "app/frm_capture_rectangle.h"
#include "app/test_state_reporter.h"
#include "capture/capture_windows.h"

namespace qsc {

namespace {

// How long the overlay may take to appear before the keyboard is taken.
constexpr int kExposeWaitMs = 2000;

// Receives the overlay's selection (there is no preview or main window to
// update) and turns Escape and the right button into a cancel.
class CommandLineAreaHost final : public QObject, public AreaCaptureHost {
public:
    CommandLineAreaHost(QEventLoop& loop, const std::function<void()>& playShutterSound)
        : loop_(loop), playShutterSound_(playShutterSound) {}

    PreviewDisplay* Preview() override { return nullptr; }
    // The full-size copy is the one written.
    void SetHolderPicture(const Picture& picture) override { picture_ = picture; }
    void PlayShutterSound() override {
        if (playShutterSound_) playShutterSound_();
    }
    void RestoreMainWindow() override {}
    // The overlay has closed, with a selection or without.
    void ShowMainWindow() override { loop_.quit(); }

    std::optional<Picture> Result() const {
        if (cancelled_ || !picture_) return std::nullopt;
        return picture_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* overlay = qobject_cast<QWidget*>(watched);
        if (overlay == nullptr) return false;
        const bool escape = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        const bool rightPress = event->type() == QEvent::MouseButtonPress &&
                                static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        const bool rightRelease = event->type() == QEvent::MouseButtonRelease &&
                                  static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        if (escape || rightPress) {
            cancelled_ = true;
            overlay->close();
            return true;
        }
        // The release of the right button that cancelled is no selection.
        return rightRelease;
    }

private:
    QEventLoop& loop_;
    const std::function<void()>& playShutterSound_;
    std::optional<Picture> picture_;
    bool cancelled_ = false;
};

}  // namespace

std::optional<Picture> SelectAreaOnFrozenScreen(const std::function<void()>& playShutterSound) {
    QEventLoop loop;
    CommandLineAreaHost host(loop, playShutterSound);
    frmCaptureRectangle overlay(host);
    overlay.installEventFilter(&host);
    overlay.SetPicture(GrabDesktop());
    overlay.show();
    overlay.raise();
    overlay.activateWindow();
    // The overlay bypasses the window manager, so it never gets the keyboard
    // focus: Escape reaches it only through a keyboard grab, which the server
    // grants once the window is on the screen.
    QElapsedTimer waited;
    waited.start();
    while (overlay.windowHandle() != nullptr && !overlay.windowHandle()->isExposed() &&
           waited.elapsed() < kExposeWaitMs)
        loop.processEvents(QEventLoop::WaitForMoreEvents, 50);
    overlay.grabKeyboard();
    // Tests wait for this before they type.
    TestStateReporter::WriteLines({QStringLiteral("overlay_keyboard=%1").arg(overlay.keyboardGrabber() == &overlay)});
    loop.exec();
    overlay.releaseKeyboard();
    return host.Result();
}

}  // namespace qsc
