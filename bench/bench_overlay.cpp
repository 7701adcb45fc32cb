// The area overlay's rubber band on a 4K frozen screen: one mouse move (the
// handler and the repaint it causes) against one full repaint of the overlay.
// Goal: a move costs at most 1 ms and at least 10 times less than a full
// repaint. Runs on Qt's offscreen platform with a 3840 x 2160 screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryFile>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "app/area_overlay.h"
#include "platform/screen/qt_window_system.h"
#include "ratio_reporter.h"

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

class SilentHost : public qsc::AreaCaptureHost {
public:
    qsc::PreviewDisplay* Preview() override { return nullptr; }
    void SetFullSizePicture(const qsc::Picture&) override {}
    void PlayShutterSound() override {}
    void RestoreMainWindow() override {}
    void ShowMainWindow() override {}
    void SelectionCancelled() override {}
};

qsc::Picture FrozenDesktop() {
    qsc::Bitmap bitmap = qsc::Bitmap::Allocate(kWidth, kHeight, 32);
    for (size_t i = 0; i < bitmap.bits.size(); ++i) bitmap.bits[i] = static_cast<uint8_t>(i * 31 + (i >> 12));
    return qsc::Picture::Own(std::move(bitmap), {}, 96, 96);
}

struct ShownOverlay {
    SilentHost host;
    qsc::AreaOverlay overlay{host};
    ShownOverlay() {
        overlay.SetPicture(FrozenDesktop());
        overlay.show();
        QApplication::processEvents();
        overlay.repaint();
    }
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, at, button, held, Qt::NoModifier);
        QApplication::sendEvent(&overlay, &event);
    }
};

void OverlayMouseMove(benchmark::State& state) {
    ShownOverlay shown;
    shown.Send(QEvent::MouseButtonPress, QPointF(600, 400), Qt::LeftButton, Qt::LeftButton);
    // A large band that follows the pointer a few pixels each move.
    int step = 0;
    for (auto _ : state) {
        const QPointF at(3000 + (step & 7), 1800 + (step & 3));
        shown.Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        ++step;
    }
}
BENCHMARK(OverlayMouseMove)->Unit(benchmark::kMicrosecond);

void OverlayFullRepaint(benchmark::State& state) {
    ShownOverlay shown;
    for (auto _ : state) shown.overlay.repaint();
}
BENCHMARK(OverlayFullRepaint)->Unit(benchmark::kMicrosecond);

// The two goals measured in this run.
void PrintRatios(const qsc::bench::Results& results, std::FILE* out) {
    for (const std::string& statistic : results.RatioStatistics()) {
        const auto move = results.Find("OverlayMouseMove", statistic);
        const auto full = results.Find("OverlayFullRepaint", statistic);
        if (!move || !full || move->real <= 0) continue;
        std::fprintf(out, "OverlayMouseMove%s: %.3f ms (goal <= 1 ms); OverlayFullRepaint / OverlayMouseMove = %.1fx (goal >= 10x)\n",
                     statistic.empty() ? "" : (" " + statistic).c_str(), move->real * 1e3,
                     full->real / move->real);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A 4K offscreen screen, so the overlay covers 3840 x 2160 pixels.
    QTemporaryFile config;
    config.open();
    config.write(QStringLiteral(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": %1, "height": %2,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(kWidth)
                     .arg(kHeight)
                     .toUtf8());
    config.flush();
    const QByteArray platform = "offscreen:configfile=" + config.fileName().toUtf8();
    setenv("QT_QPA_PLATFORM", platform.constData(), 1);
    QApplication application(argc, argv);
    qsc::InstallQtWindowSystem();

    return qsc::bench::RunWithSummary(argc, argv, PrintRatios);
}
