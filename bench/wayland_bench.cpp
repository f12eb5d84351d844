// Capture on a wlroots compositor ($WAYLAND_DISPLAY; scripts/suites/wayland --bench runs these
// under headless sway). Skipped without a compositor.
//   WaylandCaptureStill: a capture of the whole output while nothing changes; the counters
//     show that no frame was converted for it.
//   WaylandFirstCapture: a new connection's first whole frame, which waits for the output's
//     next refresh.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/wayland/wayland_desktop.h"
#include "platform/wayland/wayland_desktop_impl.h"

namespace {

bool HaveCompositor(benchmark::State& state) {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (display && *display) return true;
    state.SkipWithError("no Wayland compositor: WAYLAND_DISPLAY is not set");
    return false;
}

pz::Rect WholeOutput(pz::Desktop& d) { return pz::Rect{0, 0, d.ScreenWidth() - 1, d.ScreenHeight() - 1}; }

void BM_WaylandCaptureStill(benchmark::State& state) {
    if (!HaveCompositor(state)) return;
    std::string error;
    auto desktop = pz::OpenWaylandDesktop({}, &error);
    if (!desktop) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto& wl = static_cast<pz::wayland::WaylandDesktop&>(*desktop);
    pz::Bitmap shot;
    desktop->CaptureScreen(WholeOutput(*desktop), shot);  // the first whole frame
    const uint64_t frames = wl.FramesConverted(), pixels = wl.PixelsConverted();
    for (auto _ : state) {
        desktop->CaptureScreen(WholeOutput(*desktop), shot);
        benchmark::DoNotOptimize(shot.Row(0));
    }
    state.counters["frames_converted"] = double(wl.FramesConverted() - frames);
    state.counters["pixels_converted"] = double(wl.PixelsConverted() - pixels);
}
BENCHMARK(BM_WaylandCaptureStill)->Unit(benchmark::kMicrosecond);

void BM_WaylandFirstCapture(benchmark::State& state) {
    if (!HaveCompositor(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        auto desktop = pz::OpenWaylandDesktop({}, &error);
        if (!desktop) {
            state.SkipWithError(error.c_str());
            return;
        }
        pz::Bitmap shot;
        state.ResumeTiming();
        desktop->CaptureScreen(WholeOutput(*desktop), shot);
        benchmark::DoNotOptimize(shot.Row(0));
        state.PauseTiming();
        desktop.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WaylandFirstCapture)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
