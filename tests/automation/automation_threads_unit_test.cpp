// The UI thread and the word engine's worker: a search hands its list over on the UI thread,
// a board cleared meanwhile gets none, and any mix of ticks, clears, selections and reads of
// the list is free of data races (scripts/suites/tsan runs these under ThreadSanitizer).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "tests/automation/automation_doubles.h"

namespace pz::test {
namespace {

const std::string TAC_BOARD = "tac" + std::string(53, 'x');

TEST_F(AutomationTest, ABoardClearedDuringItsSearchGetsNoListAndIsSearchedAgain) {
    PrimeEngine();
    shared.currentBoard = TAC_BOARD;
    engine.Analyse(BlankGameState);
    ASSERT_TRUE(engine.State().engineBusy.load()) << "nothing is handed over before the UI thread asks";
    screen.ClearBoard();  // the game left the board screen
    engine.WaitIdle();
    EXPECT_EQ(shared.wordList.Count(), 0);
    EXPECT_EQ(engine.State().searchResult.load(), NO_WORDS);

    // Back on the same board: it is searched again, not taken as known.
    shared.currentBoard = TAC_BOARD;
    engine.Analyse(BlankGameState);
    engine.WaitIdle();
    EXPECT_THAT(shared.wordList.Entries(), ::testing::UnorderedElementsAre("cat", "tac"));
}

// Words of three to five letters of "catsx": searches long enough to overlap the UI's work.
std::string ManyWords() {
    const std::string letters = "catsx";
    std::string words;
    for (int length = 3; length <= 5; ++length) {
        int combinations = 1;
        for (int i = 0; i < length; ++i) combinations *= int(letters.size());
        for (int n = 0; n < combinations; ++n) {
            for (int i = 0, rest = n; i < length; ++i, rest /= int(letters.size())) words += letters[size_t(rest) % letters.size()];
            words += "\r\n";
        }
    }
    return words;
}

TEST_F(AutomationTest, SearchesAndTheUiThreadShareNoContainer) {
    settings.Dictionary = dir.Write("many.dat", ManyWords());
    settings.AlwaysHint = true;
    screen.traceableFrom = {0, 5, 9};
    automation.Start();
    std::mt19937 random(7);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    for (int round = 0; round < 400; ++round) {
        switch (pick(6)) {
            case 0:  // a new board read by the monitor, which may start a search
                for (char& c : screen.board) c = "catsx"[pick(5)];
                Fire(TIMER_MONITOR);
                break;
            case 1:  // the game leaves the board screen, perhaps while a search runs
                if (engine.Busy()) {
                    screen.ClearBoard();
                    engine.WaitIdle();
                    EXPECT_EQ(shared.wordList.Count(), 0) << "a list of the cleared board";
                } else {
                    screen.ClearBoard();
                }
                break;
            case 2:  // the window paints the traced path and the list
                EXPECT_LE(shared.tracedPath.size(), size_t(BOARD_CELLS));
                for (const std::string& w : shared.wordList.Entries()) EXPECT_GE(w.size(), 3u);
                break;
            case 3:  // Show Hint, and its wait for the engine
                automation.OnShowHint();
                if (timers.Armed(TIMER_HINT_WAIT)) Fire(TIMER_HINT_WAIT);
                break;
            case 4:  // the user picks a word
                shared.wordList.Select(shared.wordList.Count() > 0 ? pick(shared.wordList.Count()) : -1);
                automation.OnWordSelected();
                break;
            default:
                std::this_thread::sleep_for(std::chrono::microseconds(pick(2000)));
                break;
        }
    }
    engine.WaitIdle();
}

}  // namespace
}  // namespace pz::test
