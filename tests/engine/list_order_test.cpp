#include "engine/list_order.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/word_finder.h"

namespace pz {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class WordListOrder : public ::testing::Test {
protected:
    ListContext Context() { return ListContext{shared, settings, random}; }
    // Enters the words as a search finds them, in the given order.
    std::vector<std::string> Enter(std::initializer_list<const char*> words) {
        ListContext list = Context();
        for (const char* w : words) EnterWord(list, w, w);
        return shared.wordList.Entries();
    }
    SharedValues shared;
    AppSettings settings;
    std::minstd_rand random{7};
};

TEST_F(WordListOrder, AlphabeticalInBothDirections) {
    settings.AlphaList = true;
    EXPECT_THAT(Enter({"tea", "eat", "ate"}), ElementsAre("ate", "eat", "tea"));
    shared.wordList.Clear();
    settings.A_Ascend = true;
    EXPECT_THAT(Enter({"tea", "eat", "ate"}), ElementsAre("tea", "eat", "ate"));
}

TEST_F(WordListOrder, AlphabeticalComparesBytesSoCapitalsComeFirst) {
    settings.AlphaList = true;
    EXPECT_THAT(Enter({"bee", "Zoo", "ant", "bee"}), ElementsAre("Zoo", "ant", "bee", "bee"));
}

TEST_F(WordListOrder, LengthInBothDirectionsEqualLengthsAscending) {
    EXPECT_THAT(Enter({"ant", "bears", "cat", "dogs"}), ElementsAre("bears", "dogs", "ant", "cat"));
    shared.wordList.Clear();
    settings.L_Ascend = false;
    EXPECT_THAT(Enter({"dogs", "cat", "bears", "ant"}), ElementsAre("ant", "cat", "dogs", "bears"));
}

TEST_F(WordListOrder, LengthUsesTheCandidateSoQuCountsAsOneLetter) {
    ListContext list = Context();
    EnterWord(list, "dogs", "dogs");
    EnterWord(list, "quiet", "qiet");  // as long as "dogs", and "dogs" < "qiet"
    EnterWord(list, "bears", "bears");
    EXPECT_THAT(shared.wordList.Entries(), ElementsAre("bears", "dogs", "quiet"));
}

TEST_F(WordListOrder, FirstActiveOrderWinsAndNoneAppends) {
    settings.AlphaList = settings.LenList = settings.RandList = true;
    EXPECT_THAT(Enter({"bears", "ant"}), ElementsAre("ant", "bears"));
    shared.wordList.Clear();
    settings.AlphaList = settings.LenList = settings.RandList = false;
    EXPECT_THAT(Enter({"bears", "ant", "cat"}), ElementsAre("bears", "ant", "cat"));
}

TEST_F(WordListOrder, EveryListChangeEmptiesTheTracedPath) {
    ListContext list = Context();
    for (auto change : std::vector<std::function<void()>>{
             [&] { AlphaInsertPos(list, "cat"); }, [&] { LengthInsertPos(list, "cat"); },
             [&] { ShuffleList(list); }, [&] { EnterWord(list, "cat", "cat"); }}) {
        shared.tracedPath = {1, 2, 3};
        change();
        EXPECT_TRUE(shared.tracedPath.empty());
    }
}

TEST_F(WordListOrder, RandomOrderShufflesAllEntries) {
    settings.LenList = false;
    settings.RandList = true;
    ListContext list = Context();
    EXPECT_EQ(RandomInsertPos(list), -1);
    std::vector<std::string> words;
    for (char c = 'a'; c <= 'z'; ++c) words.push_back(std::string(3, c));
    for (const auto& w : words) EnterWord(list, w, w);
    std::vector<std::string> first = shared.wordList.Entries();
    ShuffleList(list);
    std::vector<std::string> second = shared.wordList.Entries();
    EXPECT_NE(first, second);
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, words);
}

TEST_F(WordListOrder, SelectionRestsOnTheBuzzWordWhileSelectedWordIsTheFirst) {
    ListContext list = Context();
    Enter({"beehive", "hive", "bee"});
    SelectAfterSearch(list, "HIVE");
    EXPECT_EQ(shared.wordList.Selection(), 1);
    EXPECT_EQ(shared.selectedWord, "beehive");
    EXPECT_TRUE(shared.selectionRefreshPending);

    SelectAfterSearch(list, "wasp");
    EXPECT_EQ(shared.wordList.Selection(), 0);
}

TEST_F(WordListOrder, EmptyListSelectsNothing) {
    ListContext list = Context();
    shared.selectedWord = "old";
    SelectAfterSearch(list, "bee");
    EXPECT_EQ(shared.selectedWord, "");
    EXPECT_EQ(shared.wordList.Selection(), -1);
    EXPECT_FALSE(shared.selectionRefreshPending);
}

}  // namespace
}  // namespace pz
