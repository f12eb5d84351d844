// Benchmarks of the platform layer on a real X server: $DISPLAY when set, otherwise a private
// Xvfb with openbox started for the run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/x11/x11_desktop.h"
#include "screen/window_services.h"
#include "tests/support/test_xserver.h"
#include "tests/support/x_test_client.h"

namespace {

using pz::test::TestWindowPlan;

// One X server, backend and window-making client for every platform benchmark.
struct BenchDesktop {
    std::optional<pz::test::TestXServer> server;
    std::unique_ptr<pz::test::XTestClient> client;
    std::unique_ptr<pz::Desktop> desktop;
    std::vector<Window> windows;
    std::string error;

    BenchDesktop() {
        const char* env = std::getenv("DISPLAY");
        std::string display = env ? env : "";
        if (display.empty()) {
            server.emplace();
            if (!server->Ok()) {
                error = server->Error();
                return;
            }
            display = server->Display();
        }
        client = std::make_unique<pz::test::XTestClient>(display);
        desktop = pz::OpenX11Desktop(display, &error);
    }

    // Tops the desktop up to `count` windows of our own, big and small, some minimised.
    void EnsureWindows(std::size_t count) {
        while (windows.size() < count) {
            int i = int(windows.size());
            bool big = i % 3 != 0;
            TestWindowPlan plan;
            plan.x = 20 * i;
            plan.y = 10 * i;
            plan.width = big ? 640 : 300;
            plan.height = big ? 480 : 200;
            plan.utf8Title = "bench window " + std::to_string(i);
            windows.push_back(client->Create(plan));
            if (i % 5 == 4) client->Minimise(windows.back());
        }
    }

    ~BenchDesktop() {
        for (Window w : windows) client->Destroy(w);
    }
};

BenchDesktop& Bench() {
    static BenchDesktop bench;
    return bench;
}

bool Ready(benchmark::State& state) {
    if (Bench().desktop) return true;
    state.SkipWithError(("no X server: " + Bench().error).c_str());
    return false;
}

void BM_CaptureWindow(benchmark::State& state) {
    if (!Ready(state)) return;
    Bench().EnsureWindows(1);
    // 850 x 650 pixels: a browser window around an 848 x 600 page.
    const pz::Rect area{100, 100, 949, 749};
    pz::Bitmap out;
    for (auto _ : state) {
        bool ok = Bench().desktop->CaptureScreen(area, out);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 850 * 650 * 4);
}
BENCHMARK(BM_CaptureWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the click fence adds to every press: the 20 x 20 pixels around the game's anchor and
// the window's title, read afresh. A press holds the button 8 to 15 ms.
void BM_LookBeforeAPress(benchmark::State& state) {
    if (!Ready(state)) return;
    Bench().EnsureWindows(1);
    const pz::WindowHandle window = pz::WindowHandle(Bench().windows.front());
    const pz::Rect piece{600, 500, 619, 519};
    pz::Bitmap out;
    for (auto _ : state) {
        bool ok = Bench().desktop->CaptureScreen(piece, out);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(Bench().desktop->Title(window));
    }
}
BENCHMARK(BM_LookBeforeAPress)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What holding the other programs adds to every press: the windows under the point before
// the last check and again under the hold, the hold taken and let go.
void BM_HoldAroundAPress(benchmark::State& state) {
    if (!Ready(state)) return;
    Bench().EnsureWindows(1);
    const pz::Point point{610, 510};
    for (auto _ : state) {
        const uint64_t before = Bench().desktop->StackAt(point);
        Bench().desktop->HoldOtherPrograms(true);
        benchmark::DoNotOptimize(Bench().desktop->StackAt(point) == before);
        Bench().desktop->HoldOtherPrograms(false);
    }
}
BENCHMARK(BM_HoldAroundAPress)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ListCandidates(benchmark::State& state) {
    if (!Ready(state)) return;
    Bench().EnsureWindows(30);
    std::vector<pz::WindowHandle> list;
    for (auto _ : state) {
        list.clear();
        benchmark::DoNotOptimize(pz::ListCandidateWindows(*Bench().desktop, list));
    }
    state.counters["windows"] = double(Bench().desktop->TopLevelWindows().size());
}
BENCHMARK(BM_ListCandidates)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
