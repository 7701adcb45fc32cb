// SkinButton painting speed: one full Refresh of an 81 x 25 control per
// style, against Qt's own QPushButton of the same size and caption rendered
// with the Fusion style into an image (the peer).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStyleFactory>

#include <cstdio>
#include <map>
#include <string>

#include <unistd.h>

#include "button/skin_button.h"

namespace {

constexpr int kWidth = 81;
constexpr int kHeight = 25;

void RefreshStyle(benchmark::State& state) {
    qsc::SkinButton button;
    button.setObjectName(QStringLiteral("SkinButton1"));
    button.InitProperties();
    button.ResizeControl(kWidth, kHeight);
    button.State().IsShown = true;
    button.SetStyle(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        button.Refresh();
        benchmark::DoNotOptimize(button.DrawingSurface().Image().constBits());
    }
}
// Every style that has a painter so far.
BENCHMARK(RefreshStyle)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(6);

void QPushButtonPaint(benchmark::State& state) {
    QPushButton button(QStringLiteral("SkinButton1"));
    button.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    button.resize(kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        button.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(QPushButtonPaint);

// The console report, then each style's CPU time as a ratio of the peer's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) cpu_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto peer = cpu_.find("QPushButtonPaint");
        if (peer == cpu_.end() || peer->second <= 0) return;
        std::printf("\nCPU time / QPushButtonPaint (target <= 0.50):\n");
        for (const auto& [name, cpu] : cpu_) {
            if (name == peer->first) continue;
            const double ratio = cpu / peer->second;
            std::printf("  %-18s %.2f %s\n", name.c_str(), ratio, ratio <= 0.5 ? "ok" : "OVER");
        }
    }

private:
    std::map<std::string, double> cpu_;
};

}  // namespace

int main(int argc, char** argv) {
    // No window is shown: without a display, paint offscreen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Style 6 draws with the same widget style as the peer.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
