// The monitor tick, the status line, the games counter, the word-list selection and the
// timer rules every handler keeps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/automation/automation_doubles.h"

namespace pz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ---- status line

struct StatusCase {
    const char* name;
    bool located, locatable, window, zoomPending;
    bool dictionaryLoaded, dictionaryMissing, engineBusy;
    bool autoPlay, waitingForLetters;
    const char* status;
};
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

const StatusCase STATUS_CASES[] = {
    {"Located", true, true, true, false, true, false, false, false, false, "Monitoring game..."},
    {"FoundThisTick", false, true, true, false, true, false, false, false, false, "Monitoring game..."},
    {"NoWindow", false, false, false, false, true, false, false, false, false, "Game Not Found"},
    {"NoArea", false, false, true, false, true, false, false, false, false, "Searching for game area"},
    {"NoAreaZoomReset", false, false, true, true, true, false, false, false, false, "searching for game area"},
    // Without a game the step still runs until the dictionary is loaded, so it is reported.
    {"NoGameDictionaryMissing", false, false, false, false, false, true, false, false, false, "Dictionary missing"},
    {"NoGameLoading", false, false, false, false, false, false, true, false, false, "Loading dictionary..."},
    {"MissingBeatsBusy", true, true, true, false, false, true, true, false, false, "Dictionary missing"},
    {"Thinking", true, true, true, false, true, false, true, false, false, "Thinking..."},
    {"ThinkingWhilePlaying", true, true, true, false, true, false, true, true, false, "Thinking..."},
    {"Playing", true, true, true, false, true, false, false, true, false, "Playing... (Pause stops)"},
    {"WaitingForLetters", true, true, true, false, true, false, false, true, true, "Waiting until 28+ letters..."},
};

class StatusLine : public AutomationTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusLine, MonitorTickNamesTheState) {
    const StatusCase& c = GetParam();
    settings.AlwaysHint = false;  // no analysis: the flags stay as set
    screen.located = c.located;
    screen.locatable = c.locatable;
    screen.window = c.window;
    screen.zoomPending = c.zoomPending;
    screen.waitingForLetters = c.waitingForLetters;
    shared.waitingForLetters = c.waitingForLetters;
    Worker().dictionaryLoaded = c.dictionaryLoaded;
    Worker().dictionaryMissing = c.dictionaryMissing;
    Worker().engineBusy = c.engineBusy;
    shared.autoPlay = c.autoPlay;
    automation.Start();
    Fire(TIMER_MONITOR);
    EXPECT_EQ(view.panes[0], c.status);
    EXPECT_EQ(timers.Period(TIMER_MONITOR), 500u);
    Worker().engineBusy = false;
}

INSTANTIATE_TEST_SUITE_P(Automation, StatusLine, ::testing::ValuesIn(STATUS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutomationTest, StartArmsMonitorAndClockStartAndShowsNoGames) {
    automation.Start();
    EXPECT_EQ(timers.Period(TIMER_MONITOR), 500u);
    EXPECT_EQ(timers.Period(TIMER_CLOCK_START), 60000u);
    EXPECT_EQ(view.panes[2], "Games: 0");
    EXPECT_TRUE(automation.StepReady());
}

TEST_F(AutomationTest, MonitorReadsShowsAndMarksOnlyWithAlwaysHint) {
    PrimeEngine();
    screen.state = StateWith({5});
    automation.Start();
    Fire(TIMER_MONITOR);
    EXPECT_THAT(view.gameStates, ElementsAre(screen.state));
    EXPECT_THAT(view.marks, ElementsAre(ActionList{5}));
    EXPECT_EQ(automation.GameState(), screen.state);

    settings.AlwaysHint = false;
    Fire(TIMER_MONITOR);
    EXPECT_EQ(view.gameStates.size(), 2u);
    EXPECT_EQ(view.marks.size(), 1u);
}

TEST_F(AutomationTest, MonitorLeavesTheReadingToAutoPlayWhileItRuns) {
    automation.Start();
    shared.autoPlay = true;
    Fire(TIMER_MONITOR);
    EXPECT_EQ(screen.reads, 0);
    EXPECT_THAT(view.gameStates, IsEmpty());
}

TEST_F(AutomationTest, FirstTicksLoadTheDictionaryThenMarkTheWord) {
    automation.Start();
    for (int tick = 0; tick < 3; ++tick) {
        Fire(TIMER_MONITOR);
        engine.WaitIdle();
    }
    Fire(TIMER_MONITOR);
    EXPECT_EQ(view.panes[0], "Monitoring game...");
    EXPECT_THAT(view.marks.back(), ElementsAre(PLAY_SELECTED_WORD));
    EXPECT_THAT(shared.wordList.Entries(), ElementsAre("cat", "tac"));
}

TEST_F(AutomationTest, MissingDictionaryIsReportedAndTheTickGoesOn) {
    settings.Dictionary = dir.File("no-such-file.dat");
    screen.located = screen.locatable = screen.window = false;
    automation.Start();
    for (int tick = 0; tick < 3; ++tick) {
        Fire(TIMER_MONITOR);
        engine.WaitIdle();
    }
    Fire(TIMER_MONITOR);
    EXPECT_EQ(view.panes[0], "Dictionary missing");
    EXPECT_EQ(timers.Period(TIMER_MONITOR), 500u);
}

TEST_F(AutomationTest, BugReportWindowPausesTheMonitor) {
    automation.Start();
    screen.state = BlankGameState;
    Fire(TIMER_MONITOR);  // a running game in front
    const std::string status = view.panes[0];
    const int reads = screen.reads;

    view.bugReportOpen = true;
    screen.state = StateWith({END_SCREEN});
    screen.located = screen.locatable = screen.window = false;
    Fire(TIMER_MONITOR);
    Fire(TIMER_MONITOR);
    EXPECT_EQ(view.panes[0], status);
    EXPECT_EQ(automation.GamesPlayed(), 0);
    EXPECT_EQ(screen.reads, reads);
    EXPECT_EQ(screen.locateCalls, 0);
    EXPECT_EQ(timers.Period(TIMER_MONITOR), 500u);

    view.bugReportOpen = false;
    screen.located = true;
    Fire(TIMER_MONITOR);
    EXPECT_EQ(automation.GamesPlayed(), 1);
}

// ---- games counter

struct Frame {
    bool endScreen;
    bool inFront;
};

struct CounterCase {
    const char* name;
    std::vector<Frame> frames;
    int games;
};
void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

class GamesCounter : public AutomationTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(GamesCounter, CountsEachEndScreenAfterARunningGameInFront) {
    settings.AlwaysHint = false;
    automation.Start();
    for (const Frame& f : GetParam().frames) {
        screen.state = f.endScreen ? StateWith({END_SCREEN}) : BlankGameState;
        screen.foreground = f.inFront;
        Fire(TIMER_MONITOR);
    }
    EXPECT_EQ(automation.GamesPlayed(), GetParam().games);
    EXPECT_EQ(view.panes[2], "Games: " + std::to_string(GetParam().games));
}

const CounterCase COUNTER_CASES[] = {
    {"StartedOnEndScreen", {{true, true}, {true, true}}, 0},
    {"OneGame", {{false, true}, {true, true}}, 1},
    {"EndScreenCountsOnce", {{false, true}, {true, true}, {true, true}, {true, false}}, 1},
    {"RunningGameBehindOtherWindows", {{false, false}, {true, true}}, 0},
    {"EndScreenInBackgroundStillCounts", {{false, true}, {true, false}}, 1},
    {"TwoGames", {{false, true}, {true, true}, {false, true}, {true, true}}, 2},
};

INSTANTIATE_TEST_SUITE_P(Automation, GamesCounter, ::testing::ValuesIn(COUNTER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- word-list selection

TEST_F(AutomationTest, SelectionKeepsThePathFromTheLastStartCell) {
    shared.wordList.Insert(-1, "cat");
    shared.wordList.Select(0);
    screen.traceableFrom = {3, 20};
    automation.OnWordSelected();
    ASSERT_EQ(screen.traced.size(), 56u);  // every start cell is tried
    EXPECT_EQ(screen.traced.back().second, 55);
    EXPECT_THAT(shared.tracedPath, ElementsAre(20, 21));
}

// As the board spells the word: "qu" on one tile, and lower case (a word file may hold
// capitalised words, which the search matches regardless of case).
TEST_F(AutomationTest, SelectionIsTracedAsTheBoardSpellsIt) {
    shared.wordList.Insert(-1, "quiz");
    shared.wordList.Insert(-1, "quaquaversal");
    shared.wordList.Insert(-1, "Quebec");
    for (auto [index, folded] : {std::pair{0, "qiz"}, std::pair{1, "qaqaversal"}, std::pair{2, "qebec"}}) {
        shared.wordList.Select(index);
        automation.OnWordSelected();
        EXPECT_EQ(shared.currentWord, folded);
        EXPECT_EQ(shared.selectedWord, shared.wordList.Text(index));
        EXPECT_EQ(screen.traced.back().first, folded);
    }
}

TEST_F(AutomationTest, NoSelectionLeavesTheWordAlone) {
    shared.wordList.Insert(-1, "cat");
    shared.currentWord = "dog";
    automation.OnWordSelected();
    EXPECT_EQ(shared.currentWord, "dog");
    EXPECT_THAT(screen.traced, IsEmpty());
}

TEST_F(AutomationTest, MonitorRedoesAPendingSelectionOnceTheEngineIsIdle) {
    settings.AlwaysHint = false;
    shared.wordList.Insert(-1, "tac");
    shared.wordList.Select(0);
    shared.selectionRefreshPending = true;
    automation.Start();

    Worker().engineBusy = true;  // the worker still owns the list
    Fire(TIMER_MONITOR);
    EXPECT_THAT(screen.traced, IsEmpty());
    EXPECT_TRUE(shared.selectionRefreshPending);

    Worker().engineBusy = false;
    Fire(TIMER_MONITOR);
    EXPECT_EQ(shared.selectedWord, "tac");
    EXPECT_EQ(screen.traced.size(), 56u);
    EXPECT_FALSE(shared.selectionRefreshPending);
}

// A removed word must not stay traced: the next Play Hint or auto-play step would play it.
TEST_F(AutomationTest, RemovedWordIsNeitherListedNorTraced) {
    screen.traceableFrom = {0};
    shared.wordList.Insert(-1, "cat");
    shared.wordList.Insert(-1, "tac");
    shared.wordList.Select(0);
    automation.OnWordSelected();
    ASSERT_FALSE(shared.tracedPath.empty());

    automation.OnRemoveWord();
    EXPECT_THAT(shared.wordList.Entries(), ElementsAre("tac"));
    EXPECT_EQ(shared.selectedWord, "tac");
    EXPECT_EQ(screen.traced.back().first, "tac") << "the path is the next word's";

    automation.OnRemoveWord();
    EXPECT_THAT(shared.wordList.Entries(), IsEmpty());
    EXPECT_THAT(shared.tracedPath, IsEmpty());
    EXPECT_EQ(shared.selectedWord, "");
    EXPECT_EQ(shared.currentWord, "");
}

TEST_F(AutomationTest, WindowHearsOfListChangesOnlyWhileTheEngineIsIdle) {
    settings.AlwaysHint = false;
    automation.Start();
    Fire(TIMER_MONITOR);
    const int first = view.listChanges;
    Fire(TIMER_MONITOR);
    EXPECT_EQ(view.listChanges, first);  // nothing changed

    Worker().engineBusy = true;
    shared.wordList.Insert(-1, "cat");
    Fire(TIMER_MONITOR);
    EXPECT_EQ(view.listChanges, first);

    Worker().engineBusy = false;
    Fire(TIMER_MONITOR);
    EXPECT_EQ(view.listChanges, first + 1);
}

// ---- timer rules

TEST_F(AutomationTest, EveryRepeatingHandlerStopsItsOwnTimerFirst) {
    PrimeEngine();
    settings.MinimizeToTray = true;
    automation.Start();
    automation.OnMinimise();
    StartAutoPlay();
    for (int id : {TIMER_MONITOR, TIMER_FOREGROUND, TIMER_KEY_STOP, TIMER_CLOCK_START, TIMER_TRAY,
                   TIMER_AUTOPLAY, TIMER_PLAYTIME}) {
        if (id == TIMER_PLAYTIME) {
            settings.PlayTime = 0;
            automation.OnAutoPlay();
            automation.OnAutoPlay();
        }
        timers.log.clear();
        Fire(id);
        ASSERT_FALSE(timers.log.empty()) << id;
        EXPECT_EQ(timers.log.front(), (TimerCall{TimerCall::Kill, id, 0})) << id;
    }
}

TEST_F(AutomationTest, ClockKeepsRunningAndShowsOnlyAfterTheFirstMinute) {
    automation.Start();
    StartAutoPlay();
    Advance(5000);
    timers.log.clear();
    Fire(TIMER_CLOCK);
    EXPECT_THAT(timers.log, IsEmpty());
    EXPECT_EQ(view.panes[1], "");

    Fire(TIMER_CLOCK_START);
    EXPECT_TRUE(automation.ClockEnabled());
    EXPECT_FALSE(timers.Armed(TIMER_CLOCK_START));
    const struct {
        uint32_t elapsed;
        const char* shown;
    } cases[] = {{3723000, "01:02:03"}, {86399999, "23:59:59"}, {90061000, "01:01:01"}};
    const uint32_t start = desktop.TickCount() - 5000;
    for (const auto& c : cases) {
        desktop.SetTickCount(start + c.elapsed);
        Fire(TIMER_CLOCK);
        EXPECT_EQ(view.panes[1], c.shown) << c.elapsed;
    }
}

TEST_F(AutomationTest, ElapsedTimeSurvivesTheTickCountWrapping) {
    automation.Start();
    Fire(TIMER_CLOCK_START);
    desktop.SetTickCount(0xFFFFFFFFu - 999);
    StartAutoPlay();
    desktop.SetTickCount(61000);
    Fire(TIMER_CLOCK);
    EXPECT_EQ(view.panes[1], "00:01:02");
}

TEST_F(AutomationTest, MinimiseHidesToTrayOnlyWhenAsked) {
    automation.OnMinimise();
    EXPECT_FALSE(timers.Armed(TIMER_TRAY));

    settings.MinimizeToTray = true;
    automation.OnMinimise();
    EXPECT_EQ(timers.Period(TIMER_TRAY), 100u);
    Fire(TIMER_TRAY);
    EXPECT_EQ(view.hiddenToTray, 1);
    EXPECT_FALSE(timers.Armed(TIMER_TRAY));
}

TEST_F(AutomationTest, UnknownTimerIsIgnored) {
    automation.OnTimer(111);
    automation.OnTimer(0);
    EXPECT_THAT(timers.log, IsEmpty());
    EXPECT_EQ(view.paneWrites, 0);
}

}  // namespace
}  // namespace pz::test
