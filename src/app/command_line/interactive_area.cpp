#include "app/command_line/interactive_area.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QWindow>

#include "app/area_capture_host.h"
#include "app/area_overlay.h"
#include "app/test_state_reporter.h"

namespace qsc {

namespace {

// How long the overlay may take to appear before the keyboard is taken.
constexpr int kExposeWaitMs = 2000;

// Receives the overlay's selection (there is no preview or main window to
// update) or its cancellation (Escape, a right click, a click without
// movement).
class CommandLineAreaHost final : public AreaCaptureHost {
public:
    CommandLineAreaHost(QEventLoop& loop, const std::function<void()>& playShutterSound)
        : loop_(loop), playShutterSound_(playShutterSound) {}

    PreviewDisplay* Preview() override { return nullptr; }
    // The full-size copy is the one written.
    void SetFullSizePicture(const Picture& picture) override { picture_ = picture; }
    void PlayShutterSound() override {
        if (playShutterSound_) playShutterSound_();
    }
    void RestoreMainWindow() override {}
    // The overlay has closed, with a selection or without.
    void ShowMainWindow() override { loop_.quit(); }
    void SelectionCancelled() override { cancelled_ = true; }

    std::optional<Picture> Result() const {
        if (cancelled_ || !picture_) return std::nullopt;
        return picture_;
    }

private:
    QEventLoop& loop_;
    const std::function<void()>& playShutterSound_;
    std::optional<Picture> picture_;
    bool cancelled_ = false;
};

}  // namespace

std::optional<Picture> SelectAreaOnFrozenScreen(const Picture& frozen, const std::function<void()>& playShutterSound) {
    QEventLoop loop;
    CommandLineAreaHost host(loop, playShutterSound);
    AreaOverlay overlay(host);
    overlay.SetPicture(frozen);
    overlay.show();
    overlay.raise();
    overlay.activateWindow();
    // The overlay takes the keyboard once the window system shows it (on X11
    // Escape reaches it only through that grab): waited for here.
    QElapsedTimer waited;
    waited.start();
    while (overlay.windowHandle() != nullptr && !overlay.windowHandle()->isExposed() &&
           waited.elapsed() < kExposeWaitMs)
        loop.processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Tests wait for this before they type.
    TestStateReporter::WriteLines({QStringLiteral("overlay_keyboard=%1").arg(overlay.keyboardGrabber() == &overlay)});
    loop.exec();
    return host.Result();
}

}  // namespace qsc
