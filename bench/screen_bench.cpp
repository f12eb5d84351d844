// Benchmarks of the game screen: a game-state reading of the board screen, a full cold cycle
// of the game-area search, and one board update. The screen capture is left out of the
// times: the desktop hands out a prepared picture and the time spent copying it is taken off.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/engine_state.h"
#include "engine/shared_values.h"
#include "imaging/imaging_state.h"
#include "imaging/png_io.h"
#include "platform/fake/fake_desktop.h"
#include "platform/window_classes.h"
#include "screen/game_screen.h"
#include "screen/session.h"
#include "settings/app_settings.h"

namespace pz {
namespace {

using Clock = std::chrono::steady_clock;

// Where a browser window shows its page.
constexpr Point PAGE_AT{1, 20};

// Firefox's 175 %, as a benchmark argument: the percent it is shown as.
constexpr int64_t FIREFOX_175 = 176;

// A desktop whose screen is one prepared picture, a browser window with its page at PAGE_AT;
// it keeps the time its captures took.
class PictureDesktop : public FakeDesktop {
public:
    explicit PictureDesktop(Bitmap screen, bool firefox = false) : screen_(std::move(screen)) {
        const char* windowClass = firefox ? FIREFOX_CLASS : CHROME_CLASS;
        FakeWindow window{windowClass, "Practice", {0, 0, screen_.Width() - 1, screen_.Height() - 1}};
        game = AddWindow(window);
        // The browser's page child: where the page's pixel grid starts, as the search of a
        // scaled page takes it from a live browser.
        FakeWindow page{firefox ? FIREFOX_CLASS : PAGE_CLASS, "",
                        {PAGE_AT.x, PAGE_AT.y, screen_.Width() - 2, screen_.Height() - 6}};
        page.visible = false;
        AddChild(game, page);
        SetForeground(game);
    }
    bool CaptureScreen(const Rect& rect, Bitmap& out) override {
        const auto start = Clock::now();
        if (rect.left == 0 && rect.top == 0 && rect.right == screen_.Width() - 1 && rect.bottom == screen_.Height() - 1) {
            out = screen_;
        } else {
            FakeDesktop::CaptureScreen(rect, out);
        }
        captureTime += Clock::now() - start;
        return true;
    }
    WindowHandle game = 0;
    Clock::duration captureTime{};

private:
    Bitmap screen_;
};

// The practice board of seed 7 as a browser window shows it: page at (1, 20); drawn at a
// device scale, the shot of it in tests/screen/shots/scaled (Firefox's at FIREFOX_175).
Bitmap BoardWindowPicture(int64_t percent = 100) {
    const std::string shot = percent == 100           ? "board"
                             : percent == FIREFOX_175 ? "scaled/board176_firefox"
                                                      : "scaled/board" + std::to_string(percent);
    const Bitmap page = ReadPng(std::string(PZ_SOURCE_DIR) + "/tests/screen/shots/" + shot + ".png");
    Bitmap window(page.Width() + 3, page.Height() + 26);
    for (int32_t y = 0; y < page.Height(); ++y)
        for (int32_t x = 0; x < page.Width(); ++x) window.SetPixel(x + PAGE_AT.x, y + PAGE_AT.y, page.Pixel(x, y));
    return window;
}

// Speckles from a small linear congruential generator: no anchor fits anywhere.
Bitmap Speckles(int32_t w, int32_t h) {
    Bitmap b(w, h);
    uint32_t state = 12345;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            b.SetPixel(x, y, state >> 8);
        }
    return b;
}

struct Screen {
    explicit Screen(Bitmap picture, bool firefox = false) : desktop(std::move(picture), firefox) {}
    PictureDesktop desktop;
    Session session{desktop, AppSettings{}, 1};
    SharedValues& shared = session.shared;
    GameScreen& screen = session.screen;
};

// Iteration time without the captures.
template <class Body>
void TimeWithoutCaptures(benchmark::State& state, PictureDesktop& desktop, Body body) {
    for (auto _ : state) {
        desktop.captureTime = {};
        const auto start = Clock::now();
        body();
        const auto spent = (Clock::now() - start) - desktop.captureTime;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
    }
}

void BM_ReadGameStateBoard(benchmark::State& state) {
    Screen s(BoardWindowPicture());
    for (int i = 0; i < 6 && s.screen.CurrentScreenKind() != SCREEN_BOARD; ++i) s.screen.LocateGame();
    if (s.screen.CurrentScreenKind() != SCREEN_BOARD) return state.SkipWithError("the board is not found");
    TimeWithoutCaptures(state, s.desktop, [&] {
        const std::string game = s.screen.ReadGameState();
        benchmark::DoNotOptimize(game);
    });
    if (s.shared.currentBoard.find('.') != std::string::npos) state.SkipWithError("the board was misread");
}

// The board drawn at a device scale: read after its scale is known.
void BM_ReadGameStateBoardScaled(benchmark::State& state) {
    Screen s(BoardWindowPicture(state.range(0)), state.range(0) == FIREFOX_175);
    for (int i = 0; i < 6 && s.screen.CurrentScreenKind() != SCREEN_BOARD; ++i) s.screen.LocateGame();
    if (s.screen.CurrentScreenKind() != SCREEN_BOARD || s.screen.ScalePercent() != state.range(0)) {
        return state.SkipWithError("the board is not found at its scale");
    }
    TimeWithoutCaptures(state, s.desktop, [&] {
        const std::string game = s.screen.ReadGameState();
        benchmark::DoNotOptimize(game);
    });
    if (s.shared.currentBoard.find('.') != std::string::npos) state.SkipWithError("the board was misread");
}

// A full cycle of the search from nothing known to the board drawn at a device scale.
void BM_LocateGameColdScaled(benchmark::State& state) {
    const Bitmap picture = BoardWindowPicture(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Screen>(picture, state.range(0) == FIREFOX_175);
        state.ResumeTiming();
        s->desktop.captureTime = {};
        const auto start = Clock::now();
        for (int sector = 0; sector < 6 && s->screen.CurrentScreenKind() != SCREEN_BOARD; ++sector) s->screen.LocateGame();
        state.SetIterationTime(std::chrono::duration<double>((Clock::now() - start) - s->desktop.captureTime).count());
        if (s->screen.CurrentScreenKind() != SCREEN_BOARD) return state.SkipWithError("the board is not found");
    }
}

void BM_LocateGameCold(benchmark::State& state) {
    Screen s(Speckles(851, 651));
    TimeWithoutCaptures(state, s.desktop, [&] {
        for (int sector = 0; sector < 6; ++sector) benchmark::DoNotOptimize(s.screen.LocateGame());
    });
    if (s.screen.IsGameLocated()) state.SkipWithError("a game was found in speckles");
}

void BM_UpdateBoard(benchmark::State& state) {
    Screen s(BoardWindowPicture());
    s.screen.gameWindow = s.desktop.game;
    s.screen.anchor = {561, 580};
    s.session.imaging.windowSnapshot = BoardWindowPicture();
    for (auto _ : state) {
        s.shared.currentBoard.clear();  // a new board: the buzz word is read too
        s.screen.UpdateBoard();
    }
    if (s.shared.buzzWord != "hive") state.SkipWithError("the buzz word was misread");
}

}  // namespace

BENCHMARK(BM_ReadGameStateBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LocateGameCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadGameStateBoardScaled)->Arg(125)->Arg(150)->Arg(175)->Arg(FIREFOX_175)->Arg(200)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LocateGameColdScaled)->Arg(100)->Arg(125)->Arg(150)->Arg(FIREFOX_175)->Arg(200)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateBoard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace pz
