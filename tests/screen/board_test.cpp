// The board reader: when a new reading replaces the board, the wait for 28 letters, and
// words traced along adjacent tiles.
#include <gtest/gtest.h>

#include "tests/screen/game_world.h"

namespace pz {
namespace {

using test::BrowserPlan;
using test::GameWorld;

const std::string BOARD_SEED_7 = "evutnrisuiadtinotovigaaaosdefslcklfmeanreepnrrwuconaafoa";

// Where a cell's tile is drawn on the page of the board shot: 44 x 50 pixels from here.
Point TileCorner(int cell) {
    const int row = cell / 8, column = cell % 8;
    return {241 + 45 * column - 1, 102 + 54 * row - (column % 2 ? 27 : 0) - 3};
}

// The board shot with the tiles of these cells painted over: the reader sees them empty.
Bitmap WithoutTiles(const std::vector<int>& cells) {
    Bitmap page = test::Shot("board");
    for (int cell : cells) {
        const Point at = TileCorner(cell);
        for (int y = at.y; y < at.y + 50; ++y)
            for (int x = at.x; x < at.x + 44; ++x) page.SetPixel(x, y, 0);
    }
    return page;
}

// The board shot with the tiles of these cells drawn `drop` pixels lower, as while they fall.
Bitmap WithTilesDropped(const std::vector<int>& cells, int drop) {
    const Bitmap& shot = test::Shot("board");
    Bitmap page = WithoutTiles(cells);
    for (int cell : cells) {
        const Point at = TileCorner(cell);
        for (int y = at.y; y < at.y + 50; ++y)
            for (int x = at.x; x < at.x + 44; ++x) page.SetPixel(x, y + drop, shot.Pixel(x, y));
    }
    return page;
}

std::vector<int> FirstCells(int count) {
    std::vector<int> cells;
    for (int i = 0; i < count; ++i) cells.push_back(i);
    return cells;
}

class BoardReader : public ::testing::Test {
protected:
    void SetUp() override {
        browser = world.AddBrowser(BrowserPlan{"board"});
        ASSERT_TRUE(world.LocateWithin());
    }
    GameWorld world;
    WindowHandle browser = 0;
};

// What a reading that differs from the board in a few cells does: a few other letters are
// misreadings and ignored; a tile where the board has none has landed since.
TEST_F(BoardReader, FewChangedLettersAreIgnoredButALandedTileIsTaken) {
    world.screen.ReadGameState();
    ASSERT_EQ(world.shared.currentBoard, BOARD_SEED_7);
    auto otherLetter = [](char c) { return c == 'x' ? 'y' : 'x'; };
    struct Case {
        const char* what;
        int letters;  // cells of the board holding another letter than the reading
        int holes;    // cells of the board empty where the reading has a tile
        bool replaced;
    };
    const Case cases[] = {
        {"three other letters", 3, 0, false},
        {"four other letters", 4, 0, true},
        {"one landed tile", 0, 1, true},
        {"two other letters and a landed tile", 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string accepted = BOARD_SEED_7;
        for (int i = 0; i < c.letters; ++i) accepted[size_t(10 * i)] = otherLetter(accepted[size_t(10 * i)]);
        for (int i = 0; i < c.holes; ++i) accepted[size_t(10 * i + 5)] = '.';
        world.shared.currentBoard = accepted;
        world.shared.buzzWord = "old";
        world.shared.listWrapped = true;
        world.screen.ReadGameState();
        EXPECT_EQ(world.shared.currentBoard, c.replaced ? BOARD_SEED_7 : accepted);
        EXPECT_EQ(world.shared.buzzWord, c.replaced ? "hive" : "old");
        EXPECT_EQ(world.shared.listWrapped, !c.replaced);
        EXPECT_EQ(world.screen.Pictures().cellCentres.size(), 56u) << "refreshed by every reading";
    }
    // A tile read as empty once is a misreading too.
    world.shared.currentBoard = BOARD_SEED_7;
    world.ShowPicture(browser, WithoutTiles({12}));
    world.screen.ReadGameState();
    EXPECT_EQ(world.shared.currentBoard, BOARD_SEED_7);
}

// The bonus round asks for words of five letters or more: once it is over, the buzz word
// shown again makes the engine search the same board anew.
TEST_F(BoardReader, TheBuzzWordComesBackWhenTheBonusRoundEnds) {
    world.ShowShot(browser, "bonus");
    world.screen.ReadGameState();
    ASSERT_TRUE(world.shared.bonusRound);
    EXPECT_EQ(world.shared.buzzWord, "( bonus )");
    world.ShowShot(browser, "board");
    world.screen.ReadGameState();
    EXPECT_FALSE(world.shared.bonusRound);
    EXPECT_EQ(world.shared.currentBoard, BOARD_SEED_7);
    EXPECT_EQ(world.shared.buzzWord, "hive");
}

// A tile that moved since an earlier reading is no letter of any cell: the game takes no
// click on a falling tile, and one passing a cell would be read there.
TEST_F(BoardReader, TilesThatMovedSinceAnEarlierReadingReadEmptyUntilTheyHoldStill) {
    const std::vector<int> falling = {9, 20, 33, 42};
    world.desktop.SetTickCount(1000);
    world.screen.ReadGameState();
    ASSERT_EQ(world.shared.currentBoard, BOARD_SEED_7);
    EXPECT_FALSE(world.screen.TilesFalling());

    std::string expected = BOARD_SEED_7;
    for (int cell : falling) expected[size_t(cell)] = '.';
    world.ShowPicture(browser, WithTilesDropped(falling, 9));
    world.desktop.SetTickCount(1100);
    world.screen.ReadGameState();
    EXPECT_EQ(world.shared.currentBoard, expected);
    EXPECT_TRUE(world.screen.TilesFalling());

    // Landed: the first reading sees them move once more, the next one reads them.
    world.ShowShot(browser, "board");
    world.desktop.SetTickCount(1200);
    world.screen.ReadGameState();
    EXPECT_EQ(world.shared.currentBoard, expected);
    world.desktop.SetTickCount(1300);
    world.screen.ReadGameState();
    EXPECT_EQ(world.shared.currentBoard, BOARD_SEED_7);
    EXPECT_FALSE(world.screen.TilesFalling());
}

// Two readings close together may show the same frame of the game's animation: the later is
// compared with an older one, or with the board's picture sampled shortly before.
TEST_F(BoardReader, AReadingIsComparedWithOneAtLeastAFewFramesOlder) {
    const std::vector<int> falling = {9, 20, 33, 42};
    const Bitmap dropped = WithTilesDropped(falling, 9);
    world.desktop.SetTickCount(1000);
    world.screen.ReadGameState();
    world.ShowPicture(browser, dropped);
    world.desktop.SetTickCount(1100);
    world.screen.ReadGameState();
    ASSERT_TRUE(world.screen.TilesFalling());
    world.desktop.SetTickCount(1120);
    world.screen.ReadGameState();
    EXPECT_TRUE(world.screen.TilesFalling()) << "20 ms after the last reading, compared with the one before";

    world.ShowShot(browser, "board");
    world.desktop.SetTickCount(1300);
    world.screen.SampleBoard();
    world.desktop.SetTickCount(1380);
    world.screen.ReadGameState();
    EXPECT_FALSE(world.screen.TilesFalling()) << "still since the sample";
    EXPECT_EQ(world.shared.currentBoard, BOARD_SEED_7);
}

// A browser takes the clicks of a word at once but may draw the board some frames later:
// a picture from before the word went in, or from before the tiles above it began to fall,
// must not put tiles back where the game has taken them off.
TEST(BoardAfterAWord, OnlyAPictureDrawnAfterTheWordFillsItsCells) {
    const std::vector<int> avid = {10, 18, 19, 11};  // and the tiles of 2 and 3 fall into them
    std::string played = BOARD_SEED_7;
    for (int cell : {2, 10, 18, 3, 11, 19}) played[size_t(cell)] = '.';
    struct Case {
        const char* what;
        Bitmap picture;
        uint32_t after;  // ms after the word's last click
        std::string board;
        bool falling;
    };
    const Case cases[] = {
        {"the board as before the word", test::Shot("board"), 300, played, true},
        {"the word's tiles gone, the tiles above not fallen yet", WithoutTiles(avid), 300, played, true},
        {"the word's tiles still there a second later: the game refused it", test::Shot("board"), 1000,
         BOARD_SEED_7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld world;
        const WindowHandle browser = world.AddBrowser(BrowserPlan{"board"});
        ASSERT_TRUE(world.LocateWithin());
        world.desktop.SetTickCount(1000);
        world.screen.ReadGameState();
        world.shared.autoPlay = true;
        world.shared.wordList.Insert(-1, "avid");
        world.shared.wordList.Select(0);
        ASSERT_EQ(world.screen.PlayActions({PLAY_SELECTED_WORD}).words, std::vector<std::string>{"avid"});
        ASSERT_EQ(world.shared.currentBoard, played);

        world.ShowPicture(browser, c.picture);
        world.desktop.SetTickCount(world.desktop.TickCount() + c.after);
        world.screen.ReadGameState();
        EXPECT_EQ(world.shared.currentBoard, c.board);
        EXPECT_EQ(world.screen.TilesFalling(), c.falling);
    }
}

TEST_F(BoardReader, AutoPlayWaitsForHalfTheBoard) {
    struct Case {
        int letters;
        bool autoPlay;
        bool playHint;
        bool waitSetting;
        bool waits;
    };
    const Case cases[] = {
        {27, true, false, true, true},
        {28, true, false, true, false},
        {27, false, false, true, false},  // only auto-play waits
        {27, true, true, true, false},    // a Play Hint run never waits
        {27, true, false, false, false},  // the setting is off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.letters << " letters, auto-play " << c.autoPlay << ", hint "
                                          << c.playHint << ", setting " << c.waitSetting);
        world.shared.currentBoard.clear();
        world.shared.autoPlay = c.autoPlay;
        world.shared.playHintMode = c.playHint;
        world.settings.waitforhalfletters = c.waitSetting;
        world.ShowPicture(browser, WithoutTiles(FirstCells(56 - c.letters)));
        world.screen.ReadGameState();
        const std::string& board = world.shared.currentBoard;
        ASSERT_EQ(board.size(), 56u);
        EXPECT_EQ(board == std::string(56, '.'), c.waits) << board;
        if (!c.waits) {
            EXPECT_EQ(board.substr(size_t(56 - c.letters)), BOARD_SEED_7.substr(size_t(56 - c.letters)));
        }
        EXPECT_EQ(world.shared.waitingForLetters, c.waits);
    }
    // The blank board is what the next reading is compared with: a full board replaces it.
    world.shared.autoPlay = true;
    world.shared.playHintMode = false;
    world.settings.waitforhalfletters = true;
    world.ShowPicture(browser, WithoutTiles(FirstCells(29)));
    world.screen.ReadGameState();
    ASSERT_TRUE(world.shared.waitingForLetters);
    world.ShowShot(browser, "board");
    world.screen.ReadGameState();
    EXPECT_EQ(world.shared.currentBoard, BOARD_SEED_7);
    EXPECT_FALSE(world.shared.waitingForLetters);
}

TEST_F(BoardReader, LeavingTheBoardClearsBoardBuzzCentresListAndPath) {
    world.screen.ReadGameState();
    world.shared.wordList.Insert(-1, "vine");
    world.shared.tracedPath = {1, 2};
    world.ShowShot(browser, "menu2");
    for (int i = 0; i < 7 && world.screen.CurrentScreenKind() != SCREEN_MENU; ++i) world.screen.ReadGameState();
    ASSERT_EQ(world.screen.CurrentScreenKind(), SCREEN_MENU);
    EXPECT_TRUE(world.shared.currentBoard.empty());
    EXPECT_TRUE(world.shared.buzzWord.empty());
    EXPECT_TRUE(world.screen.Pictures().cellCentres.empty());
    EXPECT_EQ(world.shared.wordList.Count(), 0);
    EXPECT_TRUE(world.shared.tracedPath.empty());
}

// Boards for the traces: every cell '.', then the letters given.
std::string BoardWith(std::initializer_list<std::pair<int, char>> tiles) {
    std::string board(56, '.');
    for (auto [cell, letter] : tiles) board[size_t(cell)] = letter;
    return board;
}

TEST(TraceWord, SpellsAlongAdjacentCellsInTheNeighbourOrder) {
    struct Case {
        const char* what;
        std::string board;
        std::string word;
        int start;
        std::vector<int> path;  // empty: not traced
    };
    const Case cases[] = {
        {"a row", BoardWith({{8, 'a'}, {9, 'b'}, {10, 'c'}}), "abc", 8, {8, 9, 10}},
        {"wrong start", BoardWith({{8, 'a'}, {9, 'b'}, {10, 'c'}}), "abc", 9, {}},
        {"a cell twice", BoardWith({{8, 'n'}, {9, 'o'}, {10, 'n'}}), "noon", 8, {}},
        {"odd column tries i + 8 first", BoardWith({{15, 'a'}, {23, 'b'}, {14, 'b'}, {7, 'b'}, {6, 'b'}}), "ab", 15, {15, 23}},
        {"then i - 1", BoardWith({{15, 'a'}, {14, 'b'}, {7, 'b'}, {6, 'b'}}), "ab", 15, {15, 14}},
        {"then i - 8", BoardWith({{15, 'a'}, {7, 'b'}, {6, 'b'}}), "ab", 15, {15, 7}},
        {"then i - 9", BoardWith({{15, 'a'}, {6, 'b'}}), "ab", 15, {15, 6}},
        {"no wrap across rows", BoardWith({{7, 'a'}, {8, 'b'}}), "ab", 7, {}},
        {"even column below", BoardWith({{0, 'a'}, {9, 'b'}}), "ab", 0, {0, 9}},
        {"the Qu tile", BoardWith({{20, 'q'}, {21, 'e'}, {22, 'e'}, {30, 'n'}}), "qeen", 20, {20, 21, 22, 30}},
        {"the wild tile", BoardWith({{40, 'c'}, {41, '*'}, {42, 't'}}), "cat", 40, {40, 41, 42}},
        {"an empty cell is no letter", BoardWith({{40, 'c'}, {42, 't'}}), "c.t", 40, {}},
        {"a one-letter word", BoardWith({{5, 'x'}}), "x", 5, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld world;
        world.shared.currentBoard = c.board;
        world.shared.tracedPath = {99};
        EXPECT_EQ(world.screen.TraceWord(c.word, c.start), int(c.path.size()));
        EXPECT_EQ(world.shared.tracedPath, c.path.empty() ? std::vector<int>{99} : c.path)
            << "a failed trace leaves the path alone";
        // A second trace starts afresh.
        EXPECT_EQ(world.screen.TraceWord(c.word, c.start), int(c.path.size()));
    }
}

TEST(TraceWord, WildTilesKeptForTheBuzzWordWithGoalPlay) {
    const std::string board = BoardWith({{40, 'c'}, {41, '*'}, {42, 't'}, {34, 'r'}});
    struct Case {
        bool goalplay;
        bool bonus;
        const char* word;
        bool traced;
    };
    const Case cases[] = {
        {true, false, "cat", true}, {true, false, "car", false}, {true, true, "car", true},
        {true, true, "cat", true},  {false, false, "car", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.word << " goalplay " << c.goalplay << " bonus " << c.bonus);
        GameWorld world;
        world.settings.goalplay = c.goalplay;
        world.shared.bonusRound = c.bonus;
        world.shared.buzzWord = "cat";
        world.shared.currentBoard = board;
        EXPECT_EQ(world.screen.TraceWord(c.word, 40) != 0, c.traced);
    }
}

TEST(TraceWord, NoBoardOrNoWordTracesNothing) {
    GameWorld world;
    EXPECT_EQ(world.screen.TraceWord("abc", 0), 0);
    world.shared.currentBoard = "abc";
    EXPECT_EQ(world.screen.TraceWord("abc", 0), 0);
    world.shared.currentBoard = BoardWith({{0, 'a'}});
    EXPECT_EQ(world.screen.TraceWord("", 0), 0);
    EXPECT_EQ(world.screen.TraceWord("a", 56), 0);
    EXPECT_EQ(world.screen.TraceWord("a", -1), 0);
    EXPECT_EQ(world.screen.TraceWord("a", 0), 1);
}

}  // namespace
}  // namespace pz
