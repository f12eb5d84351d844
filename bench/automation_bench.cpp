// Cost of the automation's monitor tick, which runs twice a second for the whole life of the
// program: on a desktop without the game (goal: median at most 1 ms, so the idle program
// uses at most 0.5 % of one core).
#include <benchmark/benchmark.h>

#include <string>

#include "app/automation.h"
#include "platform/fake/fake_desktop.h"
#include "tests/settings/temp_dir.h"

namespace pz {
namespace {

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
    FakeDesktop desktop;
    AppSettings settings;
    SharedValues shared;
    Engine engine{settings, shared, 1};
    GameScreen screen{desktop, settings, shared, engine.State()};
    IdleTimers timers;
    IdleView view;
    Automation automation{desktop, settings, shared, screen, engine, timers, view};

    IdleProgram() {
        SetActiveDesktop(&desktop);
        settings.Dictionary = dir.Write("words.dat", "cat\r\ntac\r\nbee\r\n");
        AddEverydayWindows(desktop);
        engine.Analyse(BlankGameState);  // loads the word file once, as the first ticks do
        engine.WaitIdle();
        automation.Start();
    }
    ~IdleProgram() { SetActiveDesktop(nullptr); }
};

void BM_MonitorTickNoGame(benchmark::State& state) {
    IdleProgram program;
    for (auto _ : state) {
        program.automation.OnTimer(TIMER_MONITOR);
        program.desktop.SetTickCount(program.desktop.TickCount() + 500);
    }
}

}  // namespace
}  // namespace pz

BENCHMARK(pz::BM_MonitorTickNoGame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
