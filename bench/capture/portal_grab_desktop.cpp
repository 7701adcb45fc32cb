// PortalGrabDesktop, part of bench-capture: the whole round trip of a desktop
// capture through the desktop portal (the call, the desktop's screenshot and
// PNG file, the checked read and the removal of the file), the way captures
// go on a Wayland session. It runs beside GrabDesktop to show the portal's
// price; it reports an error and no time when the session bus has no portal.
#include <benchmark/benchmark.h>

#include "capture/portal/portal_grabber.h"

namespace {

void PortalGrabDesktop(benchmark::State& state) {
    qsc::PortalGrabber grabber;
    for (auto _ : state) {
        const qsc::Grab grab = grabber.Desktop();
        if (!grab.Taken()) {
            state.SkipWithError(grab.problem.toUtf8().constData());
            break;
        }
        benchmark::DoNotOptimize(grab.picture.Pixels().bits.data());
    }
}

BENCHMARK(PortalGrabDesktop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
