// SkinButton painting speed: one full Refresh of an 81 x 25 control with the
// caption "Donate" in each of the eleven styles, against Qt's own QPushButton
// of the same size and caption rendered with the Fusion style into an image
// (the peer). Target: every style at most 0.5 x the peer's CPU time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStyleFactory>

#include <cstdio>
#include <string>

#include "button/skin_button.h"
#include "platform/screen/qt_window_system.h"
#include "ratio_reporter.h"

namespace {

constexpr int kWidth = 81;
constexpr int kHeight = 25;

void RefreshStyle(benchmark::State& state) {
    qsc::SkinButton button;
    button.setObjectName(QStringLiteral("SkinButton1"));
    button.InitProperties();
    button.ResizeControl(kWidth, kHeight);
    button.State().IsShown = true;
    button.SetCaption(QStringLiteral("Donate"));
    button.SetStyle(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        button.Refresh();
        benchmark::DoNotOptimize(button.DrawingSurface().Image().constBits());
    }
}
BENCHMARK(RefreshStyle)->DenseRange(0, 10);

void QPushButtonPaint(benchmark::State& state) {
    QPushButton button(QStringLiteral("Donate"));
    button.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    button.resize(kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        button.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(QPushButtonPaint);

// Each style's CPU time as a ratio of the peer's, for single runs or for the
// medians and means of repetitions.
void PrintRatios(const qsc::bench::Results& results, std::FILE* out) {
    constexpr const char* kPeer = "QPushButtonPaint";
    for (const std::string& statistic : results.RatioStatistics()) {
        const auto peer = results.Find(kPeer, statistic);
        if (!peer || peer->cpu <= 0) continue;
        std::fprintf(out, "\nCPU time / %s%s (target <= 0.50):\n", kPeer,
                     statistic.empty() ? "" : (", " + statistic + "s").c_str());
        for (const std::string& name : results.Names()) {
            const auto times = results.Find(name, statistic);
            if (name == kPeer || !times) continue;
            const double ratio = times->cpu / peer->cpu;
            std::fprintf(out, "  %-18s %.2f %s\n", name.c_str(), ratio, ratio <= 0.5 ? "ok" : "OVER");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // No window is shown: without a display, paint offscreen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qsc::InstallQtWindowSystem();
    // Style 6 draws with the same widget style as the peer.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return qsc::bench::RunWithSummary(argc, argv, PrintRatios);
}
