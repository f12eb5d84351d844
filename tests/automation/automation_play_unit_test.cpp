// AutoPlay, Show Hint, Play Hint, the engine waits, the play-time limit and the handlers that
// run nested while a move is under way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/automation/automation_doubles.h"

namespace pz::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const ActionList PLAY_WORD{PLAY_SELECTED_WORD};

// ---- AutoPlay

TEST_F(AutomationTest, AutoPlayOnArmsItsTimersLiftsTheCursorAndBringsTheGameForward) {
    screen.foreground = false;
    automation.OnAutoPlay();
    EXPECT_TRUE(shared.autoPlay);
    EXPECT_EQ(timers.Period(TIMER_AUTOPLAY), 500u);
    EXPECT_EQ(timers.Period(TIMER_CLOCK), 1000u);
    EXPECT_EQ(timers.Period(TIMER_FOREGROUND), 500u);
    EXPECT_EQ(timers.Period(TIMER_KEY_STOP), 50u);
    EXPECT_FALSE(timers.Armed(TIMER_PLAYTIME));  // "Never Stop"
    EXPECT_EQ(desktop.CursorPos(), (Point{400, 375}));
    EXPECT_EQ(screen.broughtToFront, 1);
    EXPECT_THAT(view.autoPlayFaces, ElementsAre(true));

    automation.OnAutoPlay();
    EXPECT_FALSE(shared.autoPlay);
    for (int id : {TIMER_AUTOPLAY, TIMER_PLAYTIME, TIMER_CLOCK, TIMER_FOREGROUND, TIMER_KEY_STOP})
        EXPECT_FALSE(timers.Armed(id)) << id;
    EXPECT_EQ(desktop.CursorPos(), (Point{400, 375}));
    EXPECT_THAT(view.autoPlayFaces, ElementsAre(true, false));
}

TEST_F(AutomationTest, AutoPlayNeedsALocatedGame) {
    screen.located = screen.locatable = false;
    automation.OnAutoPlay();
    EXPECT_FALSE(shared.autoPlay);
    EXPECT_THAT(timers.log, IsEmpty());
    EXPECT_THAT(view.autoPlayFaces, IsEmpty());
    EXPECT_THAT(desktop.Inputs(), IsEmpty());
}

TEST_F(AutomationTest, AutoPlayTickRearmsAtThePlaySpeed) {
    PrimeEngine();
    for (int speed : {1, 5, 10}) {
        settings.PlaySpeed = speed;
        StartAutoPlay();
        Fire(TIMER_AUTOPLAY);
        EXPECT_EQ(timers.Period(TIMER_AUTOPLAY), uint32_t(speed) * 301) << speed;
        automation.OnAutoPlay();
    }
}

TEST_F(AutomationTest, AutoPlayLoadsSearchesAndPlaysWithTheRealWorker) {
    StartAutoPlay();
    // However fast the worker is, loading and searching take a few ticks, then the word plays.
    for (int tick = 0; tick < 8 && (screen.played.empty() || screen.played.back().empty()); ++tick) {
        Fire(TIMER_AUTOPLAY);
        engine.WaitIdle();
        if (timers.Armed(TIMER_PLAY_WAIT)) Fire(TIMER_PLAY_WAIT);
        ASSERT_TRUE(timers.Armed(TIMER_AUTOPLAY));
    }
    ASSERT_FALSE(screen.played.empty());
    EXPECT_EQ(screen.played.back(), PLAY_WORD);
    EXPECT_THAT(shared.wordList.Entries(), ElementsAre("cat", "tac"));
    EXPECT_TRUE(automation.StepReady());
    EXPECT_GT(view.listChanges, 0);
}

TEST_F(AutomationTest, StepWaitsForTheBusyEngineThenPlays) {
    PrimeEngine();
    StartAutoPlay();
    Worker().engineBusy = true;
    Worker().searchResult = NO_WORDS;
    Fire(TIMER_AUTOPLAY);
    EXPECT_EQ(timers.Period(TIMER_PLAY_WAIT), 20u);
    EXPECT_FALSE(automation.StepReady());
    EXPECT_THAT(screen.played, IsEmpty());

    // Ticks meanwhile skip the step; the wait keeps polling.
    Fire(TIMER_AUTOPLAY);
    timers.log.clear();
    Fire(TIMER_PLAY_WAIT);
    EXPECT_THAT(timers.log, IsEmpty());
    EXPECT_THAT(screen.played, IsEmpty());
    const int reads = screen.reads;

    Worker().searchResult = FOUND_WORDS;
    Worker().engineBusy = false;
    Fire(TIMER_PLAY_WAIT);
    EXPECT_FALSE(timers.Armed(TIMER_PLAY_WAIT));
    EXPECT_EQ(screen.reads, reads + 1);
    EXPECT_THAT(screen.played, ElementsAre(PLAY_WORD));
    EXPECT_TRUE(automation.StepReady());
    EXPECT_EQ(timers.Period(TIMER_AUTOPLAY), 5u * 301);
}

TEST_F(AutomationTest, WaitWithoutWordsOnlyReadiesTheNextStep) {
    PrimeEngine();
    StartAutoPlay();
    Worker().engineBusy = true;
    Fire(TIMER_AUTOPLAY);
    Worker().searchResult = NO_WORDS;
    Worker().engineBusy = false;
    Fire(TIMER_PLAY_WAIT);
    EXPECT_THAT(screen.played, IsEmpty());
    EXPECT_TRUE(automation.StepReady());
    EXPECT_TRUE(timers.Armed(TIMER_AUTOPLAY));
}

// A step that finds nothing while tiles still fall looks again soon instead of losing a
// whole step; a word found, or a still board, keeps the play speed.
TEST_F(AutomationTest, StepWithNothingToPlayLooksAgainSoonWhileTilesFall) {
    struct Case {
        bool falling;
        bool found;
        int speed;
        uint32_t period;
    };
    const Case cases[] = {
        {true, false, 5, 100},  {true, false, 1, 100},  {false, false, 5, 5 * 301},
        {true, true, 5, 5 * 301}, {false, true, 1, 301},
    };
    PrimeEngine();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "falling " << c.falling << ", found " << c.found << ", speed " << c.speed);
        settings.PlaySpeed = c.speed;
        screen.tilesFalling = c.falling;
        StartAutoPlay();
        Worker().engineBusy = true;
        Fire(TIMER_AUTOPLAY);
        Worker().searchResult = c.found ? FOUND_WORDS : NO_WORDS;
        Worker().engineBusy = false;
        Fire(TIMER_PLAY_WAIT);
        EXPECT_EQ(timers.Period(TIMER_AUTOPLAY), c.period);
        automation.OnAutoPlay();
    }
}

// A board that never holds still gets a few quick looks, then the play speed again.
TEST_F(AutomationTest, QuickLooksAreFewInARow) {
    PrimeEngine();
    screen.tilesFalling = true;
    Worker().searchResult = NO_WORDS;
    StartAutoPlay();
    std::vector<uint32_t> periods;
    for (int step = 0; step < 5; ++step) {
        Fire(TIMER_AUTOPLAY);
        periods.push_back(timers.Period(TIMER_AUTOPLAY));
    }
    EXPECT_THAT(periods, ElementsAre(100u, 100u, 100u, 5u * 301, 100u));
}

// The board's picture is taken shortly before each step, so that the step can tell which
// tiles are still falling; never when auto-play is off.
TEST_F(AutomationTest, BoardSampleComesShortlyBeforeEachStep) {
    PrimeEngine();
    settings.PlaySpeed = 1;
    StartAutoPlay();
    Fire(TIMER_AUTOPLAY);
    EXPECT_EQ(timers.Period(TIMER_BOARD_SAMPLE), 301u - 80u);
    Fire(TIMER_BOARD_SAMPLE);
    EXPECT_EQ(screen.samples, 1);
    EXPECT_FALSE(timers.Armed(TIMER_BOARD_SAMPLE));

    // A quick second look has no room for a sample before it.
    screen.tilesFalling = true;
    Worker().engineBusy = true;
    Fire(TIMER_AUTOPLAY);
    Worker().searchResult = NO_WORDS;
    Worker().engineBusy = false;
    Fire(TIMER_PLAY_WAIT);
    EXPECT_EQ(timers.Period(TIMER_AUTOPLAY), 100u);
    EXPECT_FALSE(timers.Armed(TIMER_BOARD_SAMPLE));

    screen.tilesFalling = false;
    Fire(TIMER_AUTOPLAY);
    ASSERT_TRUE(timers.Armed(TIMER_BOARD_SAMPLE));
    automation.OnAutoPlay();
    EXPECT_FALSE(timers.Armed(TIMER_BOARD_SAMPLE));
}

TEST_F(AutomationTest, AutoPlayStopsWhenTheGameWindowIsGone) {
    PrimeEngine();
    StartAutoPlay();
    screen.located = screen.locatable = screen.window = false;
    Fire(TIMER_AUTOPLAY);
    EXPECT_FALSE(shared.autoPlay);
    EXPECT_FALSE(timers.Armed(TIMER_AUTOPLAY));
}

// ---- play-time limit and the end screen

TEST_F(AutomationTest, PlayTimeChoosesTheLimit) {
    const struct {
        int playTime;
        bool armed;
        uint32_t ms;
    } cases[] = {{0, true, 3600000},  {1, true, 7200000},  {2, true, 14400000}, {3, true, 28800000},
                 {4, true, 57600000}, {5, true, 86400000}, {6, false, 0}};
    for (const auto& c : cases) {
        settings.PlayTime = c.playTime;
        StartAutoPlay();
        EXPECT_EQ(timers.Armed(TIMER_PLAYTIME), c.armed) << c.playTime;
        EXPECT_EQ(timers.Period(TIMER_PLAYTIME), c.ms) << c.playTime;
        automation.OnAutoPlay();
    }
}

TEST_F(AutomationTest, EndScreensArePlayedThroughWithoutALimit) {
    PrimeEngine();
    StartAutoPlay();
    screen.state = StateWith({END_SCREEN});
    Fire(TIMER_AUTOPLAY);
    EXPECT_TRUE(shared.autoPlay);
    EXPECT_THAT(screen.played, ElementsAre(ActionList{END_SCREEN}));
}

TEST_F(AutomationTest, PlayTimeLimitFinishesTheGameAndStopsAtItsEndScreen) {
    PrimeEngine();
    settings.PlayTime = 0;
    settings.AlwaysPlayAgain = false;
    StartAutoPlay();
    EXPECT_TRUE(settings.AlwaysPlayAgain);  // a limit plays game after game until it ends

    Advance(3600000);
    Fire(TIMER_PLAYTIME);
    EXPECT_FALSE(settings.AlwaysPlayAgain);
    EXPECT_FALSE(timers.Armed(TIMER_PLAYTIME));

    Fire(TIMER_AUTOPLAY);  // the running game goes on
    EXPECT_TRUE(shared.autoPlay);
    EXPECT_THAT(screen.played, ElementsAre(PLAY_WORD));

    screen.state = StateWith({END_SCREEN});
    Fire(TIMER_AUTOPLAY);
    EXPECT_FALSE(shared.autoPlay);
    EXPECT_EQ(screen.played.size(), 1u);
    EXPECT_FALSE(timers.Armed(TIMER_AUTOPLAY));

    StartAutoPlay();
    EXPECT_TRUE(settings.AlwaysPlayAgain);
}

// ---- Show Hint

TEST_F(AutomationTest, ShowHintMarksTheWordAtOnceWhenTheEngineIsIdle) {
    PrimeEngine();
    screen.state = BlankGameState;
    automation.OnShowHint();
    EXPECT_THAT(view.gameStates, ElementsAre(BlankGameState));
    EXPECT_THAT(view.marks, ElementsAre(PLAY_WORD));
    EXPECT_FALSE(timers.Armed(TIMER_HINT_WAIT));
}

TEST_F(AutomationTest, ShowHintWaitsForTheEngine) {
    const struct {
        SearchResult result;
        bool marked;
    } cases[] = {{FOUND_WORDS, true}, {NO_WORDS, false}};
    PrimeEngine();
    for (const auto& c : cases) {
        view.marks.clear();
        view.gameStates.clear();
        Worker().engineBusy = true;
        automation.OnShowHint();
        EXPECT_EQ(timers.Period(TIMER_HINT_WAIT), 20u);
        Fire(TIMER_HINT_WAIT);
        EXPECT_TRUE(timers.Armed(TIMER_HINT_WAIT));
        EXPECT_THAT(view.marks, IsEmpty());

        Worker().searchResult = c.result;
        Worker().engineBusy = false;
        Fire(TIMER_HINT_WAIT);
        EXPECT_FALSE(timers.Armed(TIMER_HINT_WAIT));
        EXPECT_EQ(view.marks.size(), c.marked ? 1u : 0u);
        if (c.marked) {
            EXPECT_THAT(view.marks[0], ElementsAre(PLAY_SELECTED_WORD));
        }
        EXPECT_EQ(view.gameStates.size(), c.marked ? 2u : 1u);
    }
}

// The mark goes on the selected word's first tile: the search's new selection must be
// traced before the mark is set, also on the first Show Hint of a board.
TEST_F(AutomationTest, ShowHintOnANewBoardMarksTheTracedWord) {
    settings.AlwaysHint = false;
    screen.traceableFrom = {0};
    PrimeEngine();
    screen.board = "tac" + std::string(53, 'x');
    std::vector<int> pathAtMark;
    view.onSetMarks = [&] { pathAtMark = shared.tracedPath; };
    automation.OnShowHint();
    ASSERT_TRUE(timers.Armed(TIMER_HINT_WAIT));
    engine.WaitIdle();
    Fire(TIMER_HINT_WAIT);
    ASSERT_THAT(view.marks, ElementsAre(PLAY_WORD));
    EXPECT_THAT(pathAtMark, ElementsAre(0, 1));
}

// Show Hint and Play Hint do nothing while auto-play runs, without a located game, or while a
// step still waits for the engine.
TEST_F(AutomationTest, HintButtonsWaitTheirTurn) {
    const std::vector<std::pair<const char*, std::function<void()>>> situations = {
        {"AutoPlayRunning", [&] { shared.autoPlay = true; }},
        {"NoGame", [&] { screen.located = false; }},
        {"StepWaitingForEngine",
         [&] {
             StartAutoPlay();
             Worker().engineBusy = true;
             Fire(TIMER_AUTOPLAY);
             ASSERT_FALSE(automation.StepReady());
             shared.autoPlay = false;
         }},
    };
    for (const auto& [name, arrange] : situations) {
        SCOPED_TRACE(name);
        arrange();
        const int reads = screen.reads;
        const size_t timerCalls = timers.log.size();
        automation.OnShowHint();
        automation.OnPlayHint();
        EXPECT_EQ(screen.reads, reads);
        EXPECT_EQ(timers.log.size(), timerCalls);
        EXPECT_FALSE(shared.playHintMode);
        shared.autoPlay = false;
        screen.located = true;
    }
    Worker().engineBusy = false;
}

// ---- Play Hint

TEST_F(AutomationTest, PlayHintPlaysOneWordAndStops) {
    PrimeEngine();
    automation.OnPlayHint();
    EXPECT_TRUE(shared.autoPlay);
    EXPECT_TRUE(shared.playHintMode);
    EXPECT_EQ(shared.playHintStartTick, desktop.TickCount());
    EXPECT_THAT(desktop.Inputs(), IsEmpty());  // the cursor stays where the user left it

    Fire(TIMER_AUTOPLAY);
    EXPECT_THAT(screen.played, ElementsAre(PLAY_WORD));
    EXPECT_FALSE(shared.autoPlay);
    EXPECT_FALSE(shared.playHintMode);
    EXPECT_FALSE(timers.Armed(TIMER_AUTOPLAY));
    EXPECT_FALSE(timers.Armed(TIMER_FOREGROUND));
}

TEST_F(AutomationTest, PlayHintWithNothingToDoGivesUpAfterThreeSeconds) {
    screen.board = std::string(56, 'x');
    PrimeEngine();
    automation.OnPlayHint();
    const struct {
        uint32_t at;
        bool on;
    } ticks[] = {{500, true}, {2999, true}, {3000, false}};
    const uint32_t start = desktop.TickCount();
    for (const auto& t : ticks) {
        desktop.SetTickCount(start + t.at);
        Fire(TIMER_AUTOPLAY);
        EXPECT_EQ(shared.autoPlay, t.on) << t.at;
    }
    EXPECT_THAT(screen.played, ElementsAre(IsEmpty(), IsEmpty(), IsEmpty()));
}

TEST_F(AutomationTest, PlayHintStopsAfterTheWordTheEngineWaitPlays) {
    PrimeEngine();
    automation.OnPlayHint();
    Worker().engineBusy = true;
    Fire(TIMER_AUTOPLAY);
    Worker().searchResult = FOUND_WORDS;
    Worker().engineBusy = false;
    Fire(TIMER_PLAY_WAIT);
    EXPECT_THAT(screen.played, ElementsAre(PLAY_WORD));
    EXPECT_FALSE(shared.autoPlay);
    EXPECT_FALSE(shared.playHintMode);
    EXPECT_TRUE(automation.StepReady());
    EXPECT_FALSE(timers.Armed(TIMER_AUTOPLAY));
}

TEST_F(AutomationTest, PlayHintThatCannotStartLeavesAutoPlayPlain) {
    screen.locatable = false;  // the game window went away between the two looks
    automation.OnPlayHint();
    EXPECT_FALSE(shared.autoPlay);
    EXPECT_FALSE(shared.playHintMode);

    PrimeEngine();
    screen.locatable = true;
    StartAutoPlay();
    EXPECT_FALSE(desktop.Inputs().empty());  // AutoPlay lifts the cursor again
    Fire(TIMER_AUTOPLAY);
    EXPECT_TRUE(shared.autoPlay);
}

TEST_F(AutomationTest, DoubleClickPlaysTheWordAsListed) {
    PrimeEngine();
    shared.wordList.Select(1);
    automation.OnWordDoubleClick();
    EXPECT_EQ(shared.currentWord, "tac");
    EXPECT_EQ(shared.selectedWord, "tac");
    EXPECT_TRUE(shared.playHintMode);
    EXPECT_TRUE(shared.autoPlay);

    automation.OnAutoPlay();
    shared.wordList.Select(-1);
    automation.OnWordDoubleClick();
    EXPECT_FALSE(shared.autoPlay);
}

// ---- handlers nested in a move

TEST_F(AutomationTest, UserStopsAutoPlayDuringAMove) {
    PrimeEngine();
    automation.Start();
    StartAutoPlay();
    screen.duringPlay = [&] {
        automation.OnTimer(TIMER_MONITOR);
        automation.OnAutoPlay();
    };
    Fire(TIMER_AUTOPLAY);
    EXPECT_FALSE(shared.autoPlay);
    EXPECT_FALSE(timers.Armed(TIMER_AUTOPLAY));
    EXPECT_TRUE(timers.Armed(TIMER_MONITOR));
    EXPECT_TRUE(automation.StepReady());
}

TEST_F(AutomationTest, NoSecondStepStartsInsideAMove) {
    PrimeEngine();
    StartAutoPlay();
    int nested = 0;
    screen.duringPlay = [&] {
        if (nested++) return;
        // The user switches off and on again: the new timer fires while the move goes on.
        automation.OnAutoPlay();
        automation.OnAutoPlay();
        automation.OnTimer(TIMER_AUTOPLAY);
    };
    Worker().engineBusy = false;
    Fire(TIMER_AUTOPLAY);
    EXPECT_EQ(screen.played.size(), 1u);
    EXPECT_TRUE(shared.autoPlay);
    EXPECT_EQ(timers.Period(TIMER_AUTOPLAY), 5u * 301);
}

}  // namespace
}  // namespace pz::test
