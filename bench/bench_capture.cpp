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

#include "capture/capture_windows.h"
#include "platform/display_check.h"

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

// Prints the usual table, then the ratios the speed goal is stated in.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double grab = times_["GrabDesktop"];
        const double floor = times_["MemcpyFloor"];
        const double qt = times_["QtGrabWindow"];
        if (grab > 0 && floor > 0) std::printf("GrabDesktop / MemcpyFloor = %.2f (goal <= 1.5)\n", grab / floor);
        if (grab > 0 && qt > 0) std::printf("QtGrabWindow / GrabDesktop = %.1f (goal >= 8)\n", qt / grab);
        // The desktop portal's round trip (bench/capture/portal_grab_desktop.cpp): no goal yet.
        const double portal = times_["PortalGrabDesktop"];
        if (grab > 0 && portal > 0) std::printf("PortalGrabDesktop / GrabDesktop = %.1f\n", portal / grab);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string problem = qsc::DisplayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
