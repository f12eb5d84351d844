#pragma once
// The window around the automation, as tests see it: timers kept in a table and fired by
// hand, a view that records what it was told, a game screen that reads what the test wrote,
// and one fixture that wires them to a real word engine on a fake desktop.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "automation/automation.h"
#include "platform/fake/fake_desktop.h"
#include "tests/support/temp_dir.h"
#include "tests/screen/game_world.h"

namespace pz::test {

struct TimerCall {
    enum Kind { Set, Kill } kind;
    int id;
    uint32_t ms;
    bool operator==(const TimerCall&) const = default;
};

class RecordingTimers : public TimerHost {
public:
    void SetTimer(int id, uint32_t ms) override {
        armed[id] = ms;
        log.push_back({TimerCall::Set, id, ms});
    }
    void KillTimer(int id) override {
        armed.erase(id);
        log.push_back({TimerCall::Kill, id, 0});
    }
    bool Armed(int id) const { return armed.count(id) != 0; }
    // The period of an armed timer, 0 when it is not armed.
    uint32_t Period(int id) const {
        auto it = armed.find(id);
        return it == armed.end() ? 0 : it->second;
    }

    std::map<int, uint32_t> armed;
    std::vector<TimerCall> log;
};

class RecordingView : public MainView {
public:
    bool SetPaneText(int index, const std::string& text, bool) override {
        if (index < 0 || index >= static_cast<int>(panes.size())) return false;
        panes[index] = text;
        ++paneWrites;
        return true;
    }
    void SetGameState(const std::string& state) override { gameStates.push_back(state); }
    void SetMarks(const ActionList& actions) override {
        marks.push_back(actions);
        if (onSetMarks) onSetMarks();
    }
    void ShowAutoPlayState(bool on) override { autoPlayFaces.push_back(on); }
    void WordListChanged() override {
        ++listChanges;
        if (onWordListChanged) onWordListChanged();
    }
    void HideToTray() override { ++hiddenToTray; }
    bool IsOverAutoPlayButton(Point p) override {
        const Rect& b = autoPlayButton;
        return p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom;
    }
    bool BugReportOpen() override { return bugReportOpen; }

    std::array<std::string, 5> panes;
    int paneWrites = 0;
    std::vector<std::string> gameStates;
    std::vector<ActionList> marks;
    std::vector<bool> autoPlayFaces;
    int listChanges = 0;
    std::function<void()> onWordListChanged;
    std::function<void()> onSetMarks;
    int hiddenToTray = 0;
    Rect autoPlayButton{600, 600, 708, 631};
    bool bugReportOpen = false;
};

// A game screen that shows what the test scripted and records what it was asked to do.
class ScriptedScreen : public GameScreen {
public:
    explicit ScriptedScreen(Session& session) : GameScreen(session), shared_(session.shared) {}

    bool LocateGame() override {
        ++locateCalls;
        located = locatable;
        return located;
    }
    bool IsGameLocated() const override { return located; }
    bool HasGameWindow() const override { return located || window; }
    bool GameGone() override { return gone; }
    bool IsGameInForeground() override { return located && foreground; }
    void BringGameToFront() override {
        ++broughtToFront;
        foreground = true;
    }
    bool ZoomResetPending() const override { return zoomPending; }

    std::string ReadGameState() override {
        ++reads;
        shared_.currentBoard = board;
        shared_.waitingForLetters = waitingForLetters;
        return state;
    }
    int TraceWord(std::string_view word, int cell) override {
        traced.emplace_back(word, cell);
        if (!traceableFrom.count(cell)) return 0;
        shared_.tracedPath = {cell, cell + 1};
        return 2;
    }
    bool TilesFalling() const override { return tilesFalling; }
    void SampleBoard() override { ++samples; }
    PlayOutcome PlayActions(const ActionList& actions) override {
        played.push_back(actions);
        if (duringPlay) duringPlay();
        return {};
    }

    // ---- the scene
    bool located = true;     // the game window and the game area are known
    bool locatable = true;   // LocateGame finds them
    bool window = true;      // a game window is known even when the area is not
    bool gone = true;        // with no game window found: the last one is closed or minimised
    bool foreground = true;
    bool zoomPending = false;
    std::string state = BlankGameState;
    std::string board = "cat" + std::string(53, 'x');
    bool waitingForLetters = false;
    bool tilesFalling = false;
    std::set<int> traceableFrom;
    // Runs inside PlayActions, where the move player's waits dispatch window events.
    std::function<void()> duringPlay;

    // ---- what happened
    int locateCalls = 0;
    int reads = 0;
    int broughtToFront = 0;
    int samples = 0;
    std::vector<std::pair<std::string, int>> traced;
    std::vector<ActionList> played;

private:
    SharedValues& shared_;
};

constexpr int END_SCREEN = 11;

class AutomationTest : public ::testing::Test {
protected:
    AutomationTest() {
        settings.Dictionary = dir.Write("words.dat", "cat\r\ntac\r\n");
        desktop.SetTickCount(100000);
        desktop.SetCursor({400, 400});
    }
    ~AutomationTest() override { engine.WaitIdle(); }

    // A timer fires only while it is armed, as a window timer does.
    void Fire(int id) {
        ASSERT_TRUE(timers.Armed(id)) << "timer " << id << " is not armed";
        automation.OnTimer(id);
    }
    void Advance(uint32_t ms) { desktop.SetTickCount(desktop.TickCount() + ms); }

    // The dictionary loaded and the scripted board searched, as after a few ticks.
    void PrimeEngine() {
        shared.currentBoard = screen.board;
        engine.Analyse(BlankGameState);
        engine.WaitIdle();
        engine.Analyse(BlankGameState);
        engine.WaitIdle();
    }
    // Stands in for the worker thread: the automation only polls these flags, and a test
    // that sets them decides exactly when the engine is busy.
    EngineState& Worker() { return const_cast<EngineState&>(engine.State()); }

    // Auto-play on with a located game, the cursor away from the AutoPlay button.
    void StartAutoPlay() {
        automation.OnAutoPlay();
        ASSERT_TRUE(shared.autoPlay);
    }

    TempDir dir;
    FakeDesktop desktop;
    Session session{desktop, AppSettings{}, 7,
                    [](Session& s) { return std::make_unique<ScriptedScreen>(s); }};
    AppSettings& settings = session.settings;
    SharedValues& shared = session.shared;
    Engine& engine = session.engine;
    ScriptedScreen& screen = static_cast<ScriptedScreen&>(session.screen);
    RecordingTimers timers;
    RecordingView view;
    Automation automation{session, timers, view};
};

}  // namespace pz::test
