#include "engine/word_finder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <thread>

#include "engine/dictionary.h"
#include "tests/reference/literal_finder.h"
#include "tests/support/temp_dir.h"

namespace pz {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The word list and selection a search leaves behind.
struct Outcome {
    std::vector<std::string> entries;
    int selection = -1;
    std::string selectedWord;
    SearchResult result;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "sel " << o.selection << " '" << o.selectedWord << "':";
    for (const auto& e : o.entries) *os << ' ' << e;
}

class WordFinder : public ::testing::Test {
protected:
    void LoadWords(std::string_view bytes) {
        ASSERT_TRUE(LoadDictionary(state, dir.Write("dictionary.dat", bytes)));
    }
    Outcome Search(std::string_view board, WordListBuilder build = BuildWordList, unsigned seed = 1) {
        SharedValues shared;
        std::minstd_rand random(seed);
        input.boardSnapshot = board;
        ListContext list{shared, input.settings, random};
        Outcome o;
        o.result = SearchBoard(state, scratch, input, list, build);
        o.entries = shared.wordList.Entries();
        o.selection = shared.wordList.Selection();
        o.selectedWord = shared.selectedWord;
        return o;
    }
    // Searches with the index and with the plain walk; both must agree.
    Outcome SearchBoth(std::string_view board, unsigned seed = 1) {
        Outcome indexed = Search(board, BuildWordList, seed);
        EXPECT_EQ(indexed, Search(board, test::BuildWordListLiteral, seed)) << board;
        return indexed;
    }
    test::TempDir dir;
    EngineState state;
    WordIndex::Scratch scratch;  // reused by every search, as the engine's worker does
    SearchInput input;
};

// A board of 'x' tiles (no word uses x) with the given runs of letters laid along rows.
std::string Board(std::initializer_list<std::pair<int, const char*>> runs, char filler = 'x') {
    std::string board(BOARD_CELLS, filler);
    for (auto [cell, letters] : runs)
        for (int i = 0; letters[i]; ++i) board[static_cast<size_t>(cell + i)] = letters[i];
    return board;
}

TEST_F(WordFinder, ListsPlayableWordsInStoredFormLongestFirst) {
    LoadWords("Queen\r\ncat\r\nact\r\ntac\r\ndog\r\nat\r\ncatnap\r\n");
    Outcome o = SearchBoth(Board({{0, "qeen"}, {8, "cat"}}));
    EXPECT_THAT(o.entries, ElementsAre("Queen", "cat", "tac"));  // "act" has no path
    EXPECT_EQ(o.selection, 0);
    EXPECT_EQ(o.selectedWord, "Queen");
    EXPECT_EQ(o.result, FOUND_WORDS);
}

TEST_F(WordFinder, NothingPlayableLeavesNoWords) {
    LoadWords("dog\r\n");
    Outcome o = SearchBoth(Board({{8, "cat"}}));
    EXPECT_TRUE(o.entries.empty());
    EXPECT_EQ(o.result, NO_WORDS);
    EXPECT_EQ(o.selectedWord, "");
}

TEST_F(WordFinder, LengthChoiceAndBonusRound) {
    LoadWords("ant\r\nlopes\r\nantelopes\r\nantelope\r\n");
    std::string board = Board({{0, "antelope"}, {15, "s"}});
    struct Case {
        int playforlength;
        bool bonus;
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases = {
        {0, false, {"antelopes", "antelope", "lopes", "ant"}},
        {3, false, {"antelope"}},
        {3, true, {"antelopes", "antelope", "lopes"}},
        {8, false, {"ant"}},
        {12, false, {}},
    };
    for (const Case& c : cases) {
        input.settings.playforlength = c.playforlength;
        input.bonusRound = c.bonus;
        EXPECT_EQ(SearchBoth(board).entries, c.listed) << c.playforlength << c.bonus;
    }
}

TEST_F(WordFinder, BuzzWordsLettersAreSavedUntilFortySixTiles) {
    LoadWords("cat\r\nbat\r\neat\r\ntan\r\n");
    input.settings.buzzwordmode = true;
    input.buzzSnapshot = "bee";
    std::string board40 = Board({{0, "cat"}, {8, "bee"}, {16, "tan"}, {24, "eat"}});
    std::fill(board40.begin() + 40, board40.end(), '.');
    EXPECT_THAT(SearchBoth(board40).entries, UnorderedElementsAre("cat", "tan", "bee"));
    std::string board46 = board40;
    std::fill(board46.begin() + 40, board46.begin() + 46, 'x');
    EXPECT_THAT(SearchBoth(board46).entries, UnorderedElementsAre("cat", "bat", "eat", "tan", "bee"));
}

TEST_F(WordFinder, BuzzWordIsAddedOnceFoundAndSelected) {
    LoadWords("hive\r\nhives\r\n");
    input.buzzSnapshot = "hive";
    std::string board = Board({{0, "hives"}});
    EXPECT_THAT(SearchBoth(board).entries, ElementsAre("hives", "hive"));  // no buzz mode, no auto-play
    input.autoPlay = true;
    Outcome o = SearchBoth(board);
    EXPECT_THAT(o.entries, ElementsAre("hives", "hive", "hive"));
    EXPECT_EQ(o.selection, 1);
    EXPECT_EQ(o.selectedWord, "hives");
}

TEST_F(WordFinder, AtMost151DictionaryWordsPlusTheBuzzWord) {
    std::string words;
    for (char a = 'b'; a <= 'z'; ++a)
        for (char b = 'b'; b <= 'k'; ++b) words += std::string{'a', a, b} + "\r\n";
    LoadWords(words);
    input.autoPlay = true;
    input.buzzSnapshot = "abc";
    input.settings.LenList = false;  // file order
    Outcome o = SearchBoth(std::string(8, '*') + std::string(48, '.'));
    ASSERT_EQ(o.entries.size(), 152u);
    EXPECT_EQ(o.entries[150], "aqb");
    EXPECT_EQ(o.entries[151], "abc");
}

TEST_F(WordFinder, SavedWildServesOnlyTheBuzzWord) {
    LoadWords("cat\r\ncot\r\nCAT\r\n");
    input.settings.goalplay = true;
    input.buzzSnapshot = "cat";
    std::string board = Board({{0, "c*t"}});
    EXPECT_THAT(SearchBoth(board).entries, ElementsAre("CAT", "cat"));
    input.bonusRound = true;
    input.settings.goalplay = true;
    LoadWords("catty\r\ncotty\r\n");
    EXPECT_THAT(SearchBoth(Board({{0, "c*tty"}})).entries, ElementsAre("catty", "cotty"));
}

TEST_F(WordFinder, RemovedWordsAreNoLongerFound) {
    LoadWords("cat\r\nact\r\ncat\r\n");
    ASSERT_TRUE(RemoveWord(state, "cat"));
    EXPECT_THAT(SearchBoth(Board({{0, "t"}, {8, "ca"}})).entries, ElementsAre("act"));
}

// Random word files and boards under every setting that changes the list: the indexed
// search lists exactly what the plain walk lists.
class WordFinderDifferential : public WordFinder {
protected:
    std::mt19937 rng{20261212};
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool Chance(int percent) { return Pick(100) < percent; }

    std::string RandomWord() {
        static const std::string letters = "aaeeiioorrsttnnlcdpuqQuEAT\xe9\xc9";
        std::string w;
        int length = 1 + Pick(12);
        for (int i = 0; i < length; ++i) w += letters[static_cast<size_t>(Pick(static_cast<int>(letters.size())))];
        return w;
    }
    std::string RandomFile(std::vector<std::string>& words) {
        static const std::vector<std::string> separators = {"\r\n", "\n", " ", "'", "1", "\r", std::string(1, '\0')};
        std::string file;
        for (int i = 0; i < 4000; ++i) {
            std::string w = (!words.empty() && Chance(5)) ? words[static_cast<size_t>(Pick(static_cast<int>(words.size())))]
                                                           : RandomWord();
            words.push_back(w);
            file += w + separators[static_cast<size_t>(Pick(static_cast<int>(separators.size())))];
        }
        return file;
    }
    std::string RandomBoard(int wilds) {
        static const std::string tiles = "aeiorstnlcdpq";
        // Up to a quarter of the cells empty, so boards fall on both sides of 46 tiles.
        int emptyPercent = 12 * Pick(3);
        std::string board;
        for (int i = 0; i < BOARD_CELLS; ++i)
            board += Chance(emptyPercent) ? '.' : tiles[static_cast<size_t>(Pick(static_cast<int>(tiles.size())))];
        for (int i = 0; i < wilds; ++i) board[static_cast<size_t>(Pick(BOARD_CELLS))] = '*';
        return board;
    }
    void RandomSettings(const std::vector<std::string>& words) {
        AppSettings& s = input.settings;
        s.AlphaList = Chance(30);
        s.LenList = Chance(50);
        s.RandList = Chance(50);
        s.A_Ascend = Chance(50);
        s.L_Ascend = Chance(50);
        s.playforlength = Chance(50) ? 0 : Pick(9);
        s.buzzwordmode = Chance(40);
        s.goalplay = Chance(40);
        input.bonusRound = Chance(20);
        input.autoPlay = Chance(50);
        input.buzzSnapshot = Chance(70) ? MakeBuzz(words[static_cast<size_t>(Pick(static_cast<int>(words.size())))])
                                        : std::string("( bonus )");
    }
    static std::string MakeBuzz(std::string word) {
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return word;
    }
};

TEST_F(WordFinderDifferential, IndexedSearchEqualsThePlainWalk) {
    for (int file = 0; file < 6; ++file) {
        std::vector<std::string> words;
        LoadWords(RandomFile(words));
        for (int trial = 0; trial < 60; ++trial) {
            RandomSettings(words);
            // Now and then a board of many wild tiles, which bounds the walk differently.
            std::string board = RandomBoard(Chance(15) ? Pick(BOARD_CELLS + 1) : Pick(3));
            Outcome o = SearchBoth(board, static_cast<unsigned>(trial + 1));
            if (HasFailure()) return;
            if (Chance(10)) RemoveWord(state, words[static_cast<size_t>(Pick(static_cast<int>(words.size())))]);
        }
    }
}

// A wild tile stands for any letter, so a walk that followed every path of wild cells
// through every branch of the index would run for minutes. The walk's work must stay
// within a small multiple of the index's size whatever the board, and its list equal the
// plain one.
TEST_F(WordFinderDifferential, WildBoardsCostAFewVisitsPerIndexNode) {
    std::vector<std::string> words;
    std::string file;
    for (int i = 0; i < 3; ++i) file += RandomFile(words);
    LoadWords(file);
    const std::string boards[] = {
        "ol*tnu*c*eueh*do*yh*dhs*to**rnp*wjetvlei*eo*uynyxsspzlht",  // 12 wilds
        "*n*n*l*lo*fe*uw*****l*tyma*loite*c**nz**teis*steuuv*nyli",  // 20 wilds
        std::string(BOARD_CELLS, '*'),
        "***.....***.....***.....................................",  // no path of 10 cells
        "*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z*z",
    };
    for (const std::string& board : boards) {
        for (bool bonus : {false, true}) {
            input.bonusRound = bonus;
            input.settings.playforlength = bonus ? 0 : 2;
            SearchBoth(board);
            ASSERT_LE(scratch.Steps(), 16 * state.wordIndex.NodeCount()) << board;
        }
    }
}

TEST_F(WordFinderDifferential, ManyWordsHitTheLimitTheSameWay) {
    std::vector<std::string> words;
    std::string file;
    for (int i = 0; i < 3; ++i) file += RandomFile(words);
    LoadWords(file);
    input.settings.AlphaList = true;
    size_t longest = 0;
    for (int trial = 0; trial < 20; ++trial) {
        Outcome o = SearchBoth(RandomBoard(1 + Pick(2)));
        longest = std::max(longest, o.entries.size());
        if (HasFailure()) return;
    }
    EXPECT_EQ(longest, static_cast<size_t>(MAX_LISTED));
}

// A search writes only its caller's scratch: threads searching one index at once list what
// one search at a time lists.
TEST_F(WordFinderDifferential, ThreadsWithScratchesOfTheirOwnShareOneIndex) {
    std::vector<std::string> words;
    LoadWords(RandomFile(words));
    std::vector<std::string> boards;
    std::vector<Outcome> alone;
    for (int i = 0; i < 12; ++i) {
        boards.push_back(RandomBoard(Pick(3)));
        alone.push_back(Search(boards.back()));
    }
    auto searchAll = [&](std::vector<Outcome>& out) {
        WordIndex::Scratch own;
        for (const std::string& board : boards) {
            SharedValues shared;
            std::minstd_rand random(1);
            SearchInput mine = input;
            mine.boardSnapshot = board;
            ListContext list{shared, mine.settings, random};
            Outcome o;
            o.result = SearchBoard(state, own, mine, list);
            o.entries = shared.wordList.Entries();
            o.selection = shared.wordList.Selection();
            o.selectedWord = shared.selectedWord;
            out.push_back(o);
        }
    };
    std::vector<std::vector<Outcome>> seen(4);
    std::vector<std::thread> threads;
    for (auto& out : seen) threads.emplace_back(searchAll, std::ref(out));
    for (std::thread& t : threads) t.join();
    for (const auto& out : seen) EXPECT_EQ(out, alone);
}

TEST_F(WordFinderDifferential, RealWordListAgrees) {
    const std::string path = "/usr/share/dict/american-english-large";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "wamerican-large is not installed";
    ASSERT_TRUE(LoadDictionary(state, path));
    const std::vector<std::string> buzzWords = {"tone", "rain", "queen", "stare"};
    for (int trial = 0; trial < 8; ++trial) {
        RandomSettings(buzzWords);
        SearchBoth(RandomBoard(Pick(2)), static_cast<unsigned>(trial));
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace pz
