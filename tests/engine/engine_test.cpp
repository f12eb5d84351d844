#include "engine/engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/temp_dir.h"

namespace pz {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string NOTHING_SHOWING(22, '.');

class WordEngine : public ::testing::Test {
protected:
    WordEngine() {
        settings.Dictionary = dir.Write("words.dat", "cat\r\ntac\r\nbee\r\n");
        shared.currentBoard = "cat" + std::string(53, 'x');
    }
    // One analysis, then the worker it started runs to its end.
    ActionList AnalyseAndWait(const std::string& gameState = NOTHING_SHOWING) {
        ActionList actions = engine.Analyse(gameState);
        engine.WaitIdle();
        return actions;
    }
    test::TempDir dir;
    AppSettings settings;
    SharedValues shared;
    Engine engine{settings, shared, 3};
};

TEST_F(WordEngine, FirstAnalysisLoadsTheNextSearches) {
    EXPECT_THAT(AnalyseAndWait(), IsEmpty());
    EXPECT_TRUE(engine.State().dictionaryLoaded);
    EXPECT_THAT(shared.wordList.Entries(), IsEmpty());
    EXPECT_THAT(AnalyseAndWait(), IsEmpty());
    EXPECT_THAT(shared.wordList.Entries(), ElementsAre("cat", "tac"));
    EXPECT_EQ(shared.selectedWord, "cat");
    EXPECT_TRUE(shared.selectionRefreshPending);
    EXPECT_EQ(engine.State().letterCount, 56);
    // Nothing changed: the list stands and the word is to be played.
    EXPECT_THAT(AnalyseAndWait(), ElementsAre(PLAY_SELECTED_WORD));
    EXPECT_THAT(AnalyseAndWait(), ElementsAre(PLAY_SELECTED_WORD));
}

TEST_F(WordEngine, ShowingElementIsClickedFirstAndStartsNothing) {
    AnalyseAndWait();
    std::string gameState = NOTHING_SHOWING;
    gameState[3] = gameState[7] = 'X';
    EXPECT_THAT(AnalyseAndWait(gameState), ElementsAre(3));
    EXPECT_THAT(shared.wordList.Entries(), IsEmpty());
    EXPECT_THAT(AnalyseAndWait(), IsEmpty());  // the changed board is searched now
    EXPECT_THAT(shared.wordList.Entries(), ElementsAre("cat", "tac"));
}

TEST_F(WordEngine, EachChangeStartsANewSearch) {
    AnalyseAndWait();
    AnalyseAndWait();
    const std::vector<std::function<void()>> changes = {
        [&] { shared.listOrderChanged = true; },
        [&] { shared.settingsChanged = true; },
        [&] { shared.buzzWord = "bee"; },
        [&] { shared.currentBoard[3] = 'b'; },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_THAT(AnalyseAndWait(), IsEmpty());
        EXPECT_THAT(AnalyseAndWait(), ElementsAre(PLAY_SELECTED_WORD));
    }
    EXPECT_FALSE(shared.listOrderChanged);
    EXPECT_FALSE(shared.settingsChanged);
}

TEST_F(WordEngine, SortOrderAppliesAtTheNextSearch) {
    AnalyseAndWait();
    AnalyseAndWait();
    settings.A_Ascend = true;
    settings.AlphaList = true;
    shared.listOrderChanged = true;
    AnalyseAndWait();
    EXPECT_THAT(shared.wordList.Entries(), ElementsAre("tac", "cat"));
}

TEST_F(WordEngine, MissingDictionaryIsTriedAgainAtEveryAnalysis) {
    settings.Dictionary = dir.File("absent.dat");
    EXPECT_THAT(AnalyseAndWait(), IsEmpty());
    EXPECT_TRUE(engine.State().dictionaryMissing);
    EXPECT_FALSE(engine.State().dictionaryLoaded);
    dir.Write("absent.dat", "cat\r\n");
    AnalyseAndWait();
    EXPECT_FALSE(engine.State().dictionaryMissing);
    AnalyseAndWait();
    EXPECT_THAT(shared.wordList.Entries(), ElementsAre("cat"));
}

TEST_F(WordEngine, AnalyseDoesNotWaitForTheWorker) {
    std::string many;
    for (int i = 0; i < 200000; ++i) many += "word" + std::to_string(i) + "\r\n";
    dir.Write("words.dat", many);
    engine.Analyse(NOTHING_SHOWING);
    // While it loads, further calls return at once without a second worker.
    while (engine.State().engineBusy) EXPECT_THAT(engine.Analyse(NOTHING_SHOWING), IsEmpty());
    engine.WaitIdle();
    EXPECT_TRUE(engine.State().dictionaryLoaded);
}

TEST_F(WordEngine, RemoveAndSaveChangeTheWordFile) {
    AnalyseAndWait();
    EXPECT_TRUE(engine.RemoveWord("tac"));
    EXPECT_TRUE(engine.SaveDictionary("bees"));
    EXPECT_EQ(test::TempDir::Read(settings.Dictionary), "cat\r\nbee\r\nbees\r\n");
    engine.UnloadDictionary();
    EXPECT_FALSE(engine.State().dictionaryLoaded);
    // Until the next load the buffer is empty; a save then would leave the file empty.
    EXPECT_FALSE(engine.RemoveWord("cat"));
    EXPECT_FALSE(engine.SaveDictionary(""));
    EXPECT_EQ(test::TempDir::Read(settings.Dictionary), "cat\r\nbee\r\nbees\r\n");
}

}  // namespace
}  // namespace pz
