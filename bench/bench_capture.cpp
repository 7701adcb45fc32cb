// Desktop grab speed on the current $DISPLAY: GrabDesktop against the floor
// (memcpy of the same number of bytes, between buffers already in memory)
// and against the peer (Qt's QScreen::grabWindow of the whole screen).
// Times are wall-clock: the X server does half of the work in its own process.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "capture/x11/capture_windows.h"
#include "platform/display_check.h"
#include "platform/screen/qt_window_system.h"
#include "ratio_reporter.h"

namespace {

size_t ScreenBytes() {
    const qsc::Picture picture = qsc::GrabDesktop();
    return picture.Pixels().bits.size();
}

void GrabDesktop(benchmark::State& state) {
    for (auto _ : state) {
        qsc::Picture picture = qsc::GrabDesktop();
        benchmark::DoNotOptimize(picture.Pixels().bits.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ScreenBytes()));
}

void MemcpyFloor(benchmark::State& state) {
    const size_t bytes = ScreenBytes();
    std::vector<uint8_t> from(bytes, 0x5A);
    std::vector<uint8_t> to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void QtGrabWindow(benchmark::State& state) {
    QScreen* screen = QGuiApplication::primaryScreen();
    for (auto _ : state) {
        QPixmap pixmap = screen->grabWindow(0);
        benchmark::DoNotOptimize(pixmap.cacheKey());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ScreenBytes()));
}

BENCHMARK(GrabDesktop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MemcpyFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QtGrabWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two goals measured in this run, on wall-clock times.
void PrintRatios(const qsc::bench::Results& results, std::FILE* out) {
    for (const std::string& statistic : results.RatioStatistics()) {
        const std::string of = statistic.empty() ? "" : " (" + statistic + ")";
        const auto grab = results.Find("GrabDesktop", statistic);
        const auto floor = results.Find("MemcpyFloor", statistic);
        const auto qt = results.Find("QtGrabWindow", statistic);
        if (grab && floor && floor->real > 0)
            std::fprintf(out, "GrabDesktop / MemcpyFloor%s = %.2f (goal <= 1.5)\n", of.c_str(), grab->real / floor->real);
        if (grab && qt && grab->real > 0)
            std::fprintf(out, "QtGrabWindow / GrabDesktop%s = %.1f (goal >= 8)\n", of.c_str(), qt->real / grab->real);
        // The desktop portal's round trip (bench/capture/portal_grab_desktop.cpp): no goal yet.
        const auto portal = results.Find("PortalGrabDesktop", statistic);
        if (grab && portal && grab->real > 0)
            std::fprintf(out, "PortalGrabDesktop / GrabDesktop%s = %.1f\n", of.c_str(), portal->real / grab->real);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string problem = qsc::DisplayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QGuiApplication application(argc, argv);
    qsc::InstallQtWindowSystem();
    return qsc::bench::RunWithSummary(argc, argv, PrintRatios);
}
