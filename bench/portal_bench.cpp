// The desktop portal's capture: the PipeWire reader against a video source of our own on a
// private PipeWire daemon, with a 1280 x 800 monitor (scripts/suites/wayland --bench runs
// these; they need the pipewire and pw-link programs).
//   PortalFrameToPicture: a changed frame sent until it is the reader's picture; the goal is
//     within one refresh (16.7 ms at 60 Hz).
//   PortalCaptureStill: a capture of the whole monitor while nothing changes; the counters
//     show that no frame was converted for it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/desktop.h"
#include "platform/portal/pipewire_reader.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/wayland/pipewire_source.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int32_t WIDTH = 1280, HEIGHT = 800;

// The daemon, the source and the reader, linked and streaming: made once for every benchmark.
struct Stream {
    Stream() {
        setenv("PIPEWIRE_RUNTIME_DIR", dir.Path().c_str(), 1);
        daemon = std::make_unique<pz::test::ChildProcess>(std::vector<std::string>{"pipewire"},
                                                          pz::test::RunOptions{.env = {"XDG_RUNTIME_DIR=" + dir.Path()}});
        if (!Until([&] { return std::filesystem::exists(dir.File("pipewire-0")); })) return;
        source = std::make_unique<pz::test::PipeWireSource>(WIDTH, HEIGHT);
        if (!Until([&] { return source->Node() != 0; })) return;
        reader = std::make_unique<pz::portal::PipeWireReader>(-1, source->Node());
        if (!Until([&] { reader->Pump(0); return pz::test::LinkNodes("pz-test-source", "plinket-capture"); })) return;
        ok = Until([&] {
            reader->Pump(10);
            return source->Streaming();
        });
        for (uint32_t i = 0; i < 2; ++i) {
            pictures[i] = pz::Bitmap(WIDTH, HEIGHT);
            for (int32_t y = 0; y < HEIGHT; ++y)
                for (int32_t x = 0; x < WIDTH; ++x) pictures[i].SetPixel(x, y, uint32_t(x * 7 + y * 13 + i * 0x404040));
        }
    }
    static bool Until(const std::function<bool()>& done) {
        for (auto end = Clock::now() + 10s; Clock::now() < end; std::this_thread::sleep_for(10ms))
            if (done()) return true;
        return false;
    }
    // Sends picture i until the reader has converted a new frame.
    bool Show(uint32_t i) {
        const uint64_t frames = reader->Frames();
        for (auto end = Clock::now() + 2s; Clock::now() < end;) {
            source->Send(pictures[i]);
            for (auto resend = Clock::now() + 100ms; Clock::now() < resend;) {
                reader->Pump(1);
                if (reader->Frames() > frames) return true;
            }
        }
        return false;
    }

    pz::test::TempDir dir;
    std::unique_ptr<pz::test::ChildProcess> daemon;
    std::unique_ptr<pz::test::PipeWireSource> source;
    std::unique_ptr<pz::portal::PipeWireReader> reader;
    pz::Bitmap pictures[2];
    bool ok = false;
};

Stream* Ready(benchmark::State& state) {
    static Stream stream;
    if (!stream.ok) state.SkipWithError("no PipeWire stream (pipewire and pw-link are needed)");
    return stream.ok ? &stream : nullptr;
}

void BM_PortalFrameToPicture(benchmark::State& state) {
    Stream* s = Ready(state);
    if (!s || !s->Show(0)) return;
    uint32_t next = 1;
    for (auto _ : state) {
        if (!s->Show(next)) {
            state.SkipWithError("a frame sent never arrived");
            return;
        }
        next ^= 1;
    }
}
BENCHMARK(BM_PortalFrameToPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

void BM_PortalCaptureStill(benchmark::State& state) {
    Stream* s = Ready(state);
    if (!s || !s->Show(0)) return;
    const uint64_t frames = s->reader->Frames(), pixels = s->reader->PixelsConverted();
    pz::Bitmap shot;
    for (auto _ : state) {
        const pz::Bitmap* picture = s->reader->Picture(0);
        if (picture) pz::CropCapture(*picture, pz::Rect{0, 0, WIDTH - 1, HEIGHT - 1}, shot);
        benchmark::DoNotOptimize(shot.Row(0));
    }
    state.counters["frames_converted"] = double(s->reader->Frames() - frames);
    state.counters["pixels_converted"] = double(s->reader->PixelsConverted() - pixels);
}
BENCHMARK(BM_PortalCaptureStill)->Unit(benchmark::kMicrosecond);

}  // namespace
