// Cost of the automation's monitor tick, which runs twice a second for the whole life of the
// program: on a desktop without the game (goal: median at most 1 ms, so the idle program
// uses at most 0.5 % of one core), and with the practice board located and auto-play off
// (goal: at most 3 ms, 1 % of one core). The fake desktop paints its captures pixel by pixel,
// far slower than the X server's shared-memory copy (BM_CaptureWindow), so the times leave
// the captures out and count them apart.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "automation/automation.h"
#include "imaging/imaging_state.h"
#include "imaging/png_io.h"
#include "platform/fake/fake_desktop.h"
#include "tests/support/temp_dir.h"

namespace pz {
namespace {

using Clock = std::chrono::steady_clock;

// The fake desktop, keeping the time its captures took.
class TimedDesktop : public FakeDesktop {
public:
    bool CaptureScreen(const Rect& rect, Bitmap& out) override {
        const auto start = Clock::now();
        const bool ok = FakeDesktop::CaptureScreen(rect, out);
        captureTime += Clock::now() - start;
        ++captures;
        return ok;
    }
    Clock::duration captureTime{};
    int captures = 0;
};

class IdleTimers : public TimerHost {
public:
    void SetTimer(int, uint32_t) override {}
    void KillTimer(int) override {}
};

class IdleView : public MainView {
public:
    bool SetPaneText(int, const std::string&, bool) override { return true; }
    void SetGameState(const std::string&) override {}
    void SetMarks(const ActionList&) override {}
    void ShowAutoPlayState(bool) override {}
    void WordListChanged() override {}
    void HideToTray() override {}
    bool IsOverAutoPlayButton(Point) override { return false; }
    bool BugReportOpen() override { return false; }
};

// An ordinary desktop: a terminal, a file manager, an editor and a browser on another page.
void AddEverydayWindows(FakeDesktop& desktop) {
    desktop.AddWindow(FakeWindow("xterm", "user@host: ~", Rect{0, 0, 800, 500}));
    desktop.AddWindow(FakeWindow("Thunar", "Documents", Rect{100, 100, 900, 700}));
    desktop.AddWindow(FakeWindow("gedit", "notes.txt", Rect{300, 50, 1100, 800}));
    WindowHandle browser =
        desktop.AddWindow(FakeWindow("Chrome_WidgetWin_1", "News - Chromium", Rect{200, 80, 1400, 980}));
    desktop.AddChild(browser, FakeWindow("Chrome_RenderWidgetHostHWND", "", Rect{201, 160, 1399, 979}));
    desktop.SetForeground(browser);
}

// The program as it idles: settings, shared values, a loaded word engine, the game screen
// and the automation on a fake desktop.
struct IdleProgram {
    test::TempDir dir;
    TimedDesktop desktop;
    AppSettings settings;
    SharedValues shared;
    Engine engine{settings, shared, 1};
    GameScreen screen{desktop, settings, shared, engine.State()};
    IdleTimers timers;
    IdleView view;
    Automation automation{desktop, settings, shared, screen, engine, timers, view};

    explicit IdleProgram(bool everydayWindows = true) {
        SetActiveDesktop(&desktop);
        settings.Dictionary = dir.Write("words.dat", "cat\r\ntac\r\nbee\r\n");
        if (everydayWindows) AddEverydayWindows(desktop);
        engine.Analyse(BlankGameState);  // loads the word file once, as the first ticks do
        engine.WaitIdle();
        automation.Start();
    }
    ~IdleProgram() {
        SetActiveDesktop(nullptr);
        Imaging() = ImagingState{};
    }
    void Tick() {
        automation.OnTimer(TIMER_MONITOR);
        desktop.SetTickCount(desktop.TickCount() + 500);
    }
};

// The practice board of seed 7 in a frameless browser window, in front.
WindowHandle AddPracticeBoard(FakeDesktop& desktop) {
    const Bitmap page = ReadPng(std::string(PZ_SOURCE_DIR) + "/tests/screen/shots/board.png");
    const Rect rect{300, 100, 300 + page.Width(), 100 + page.Height()};
    FakeWindow window("Chrome_WidgetWin_1", "Practice", rect);
    window.picture = page;
    const WindowHandle browser = desktop.AddWindow(window);
    FakeWindow pageChild("Chrome_RenderWidgetHostHWND", "", rect);
    pageChild.visible = false;  // a marker: the browser's picture shows through
    desktop.AddChild(browser, pageChild);
    desktop.SetForeground(browser);
    return browser;
}

// Ticks after the first few, timed without the captures, with the captures per tick counted.
void TimeTicks(benchmark::State& state, IdleProgram& program) {
    program.desktop.captures = 0;
    for (auto _ : state) {
        program.desktop.captureTime = {};
        const auto start = Clock::now();
        program.Tick();
        const auto spent = (Clock::now() - start) - program.desktop.captureTime;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
    }
    state.counters["captures/tick"] = double(program.desktop.captures) / double(state.iterations());
}

// Argument 1: an everyday desktop. Any large window may hold the game, so each tick searches
// one part of one of them. Argument 0: a bare desktop, the automation's own cost.
void BM_MonitorTickNoGame(benchmark::State& state) {
    IdleProgram program(state.range(0) != 0);
    TimeTicks(state, program);
    if (program.screen.IsGameLocated()) state.SkipWithError("a game was found");
}

void BM_MonitorTickPracticeBoard(benchmark::State& state) {
    IdleProgram program;
    AddPracticeBoard(program.desktop);
    // Found, zoom reset, read and searched: then every tick is a plain watch.
    for (int i = 0; i < 20; ++i) {
        program.Tick();
        program.engine.WaitIdle();
    }
    if (!program.screen.IsGameLocated() || program.shared.currentBoard.size() != 56)
        return state.SkipWithError("the practice board is not located");
    TimeTicks(state, program);
    if (program.engine.State().engineBusy) state.SkipWithError("the engine searched during the watch");
}

}  // namespace
}  // namespace pz

BENCHMARK(pz::BM_MonitorTickNoGame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(pz::BM_MonitorTickPracticeBoard)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
