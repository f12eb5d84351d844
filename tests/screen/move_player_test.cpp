// The move player on a fake desktop: what it may click, where, the pause between actions,
// and how the word-list selection moves.
#include <gtest/gtest.h>

#include "tests/screen/game_world.h"

namespace pz {
namespace {

using test::BrowserPlan;
using test::GameWorld;

const std::string BOARD_SEED_7 = "evutnrisuiadtinotovigaaaosdefslcklfmeanreepnrrwuconaafoa";

bool Inside(Point p, const Rect& r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The board of seed 7 read and located; auto-play on, the game window in front.
class MovePlayer : public ::testing::Test {
protected:
    void SetUp() override { Open("board"); }
    void Open(const std::string& shot, BrowserPlan plan = BrowserPlan{}) {
        plan.shot = shot;
        browser = world.AddBrowser(plan);
        ASSERT_TRUE(world.LocateWithin());
        world.screen.ReadGameState();
        world.shared.autoPlay = true;
        world.desktop.ClearInputs();
    }
    void List(std::initializer_list<const char*> words, int selection = 0) {
        for (const char* w : words) world.shared.wordList.Insert(-1, w);
        world.shared.wordList.Select(selection);
    }
    std::vector<Point> Clicks() { return world.ClickPoints(browser); }
    std::vector<Point> Centres(const std::vector<int>& cells) {
        std::vector<Point> points;
        for (int c : cells) points.push_back(world.screen.Pictures().cellCentres.at(size_t(c)));
        return points;
    }

    GameWorld world;
    WindowHandle browser = 0;
};

TEST_F(MovePlayer, PlaysTheSelectedWordTileByTileThenCompletesIt) {
    List({"avid", "dive", "clan"});
    EXPECT_EQ(world.screen.PlayActions({PLAY_SELECTED_WORD}).words, std::vector<std::string>{"avid"});
    std::vector<Point> clicks = Clicks();
    ASSERT_EQ(clicks.size(), 5u);
    const std::vector<Point> tiles(clicks.begin(), clicks.begin() + 4);
    EXPECT_EQ(tiles, Centres({10, 18, 19, 11}));
    EXPECT_TRUE(Inside(clicks[4], world.screen.regions[12]));
    EXPECT_TRUE(world.shared.tracedPath.empty());
    EXPECT_EQ(world.shared.wordList.Selection(), 1);
    EXPECT_EQ(world.shared.selectedWord, "dive");
    EXPECT_EQ(world.shared.currentWord, "dive");
    EXPECT_TRUE(world.shared.selectionRefreshPending.load());
    // The played tiles are gone and those above them fall: no word may use these cells
    // until a reading shows them again.
    std::string board = BOARD_SEED_7;
    for (int cell : {2, 10, 18, 3, 11, 19}) board[size_t(cell)] = '.';
    EXPECT_EQ(world.shared.currentBoard, board);
    // Every click puts the pointer back where it was.
    EXPECT_EQ(world.desktop.CursorPos(), (Point{0, 0}));
}

// A display server slow enough that the reading grows too old mid-word stops the word with
// its first tiles chosen in the game; the next word would be spelled after them.
TEST_F(MovePlayer, AWordStoppedPartWayIsTakenBackBeforeTheNext) {
    List({"avid", "dive"});
    world.desktop.SetInputDelay(100);
    EXPECT_TRUE(world.screen.PlayActions({PLAY_SELECTED_WORD}).words.empty());
    const size_t cut = Clicks().size();
    ASSERT_GT(cut, 0u);
    ASSERT_LT(cut, 4u);
    world.desktop.SetInputDelay(0);
    world.screen.ReadGameState();
    EXPECT_EQ(world.screen.PlayActions({PLAY_SELECTED_WORD}).words, std::vector<std::string>{"avid"});
    std::vector<Point> clicks = Clicks();
    ASSERT_EQ(clicks.size(), cut + 6);
    EXPECT_EQ(std::vector<Point>(clicks.begin() + cut, clicks.begin() + cut + 5), Centres({10, 10, 18, 19, 11}));
    // Taken back once: the next word clicks only its own tiles and the button. This page
    // never takes a word in: its tiles are read again once a browser would have drawn it.
    world.desktop.SetTickCount(world.desktop.TickCount() + 1000);
    world.screen.ReadGameState();
    EXPECT_EQ(world.screen.PlayActions({PLAY_SELECTED_WORD}).words, std::vector<std::string>{"dive"});
    EXPECT_EQ(Clicks().size(), cut + 6 + 5);
}

TEST_F(MovePlayer, GoingRoundTheListStopsUntilTheBoardChangesExceptInPlayHint) {
    List({"avid", "dive", "clan"}, 2);
    world.screen.PlayActions({PLAY_SELECTED_WORD});
    EXPECT_EQ(world.shared.wordList.Selection(), 0);
    EXPECT_TRUE(world.shared.listWrapped);
    EXPECT_EQ(world.shared.selectedWord, "avid");
    const size_t played = Clicks().size();
    world.screen.PlayActions({PLAY_SELECTED_WORD});
    EXPECT_EQ(Clicks().size(), played) << "wrapped: nothing more";
    world.shared.playHintMode = true;
    world.screen.PlayActions({PLAY_SELECTED_WORD});
    EXPECT_EQ(Clicks().size(), played + 5) << "a Play Hint run plays the first word again";
    EXPECT_EQ(world.shared.wordList.Selection(), 1);
}

TEST_F(MovePlayer, QuIsOneTileCapitalsAreLowerCaseAndAReadyPathIsPlayedAsItIs) {
    std::string board(56, '.');
    board[20] = 'q', board[21] = 'e', board[22] = 'e', board[30] = 'n';
    world.shared.currentBoard = board;
    List({"queen"});
    world.screen.PlayActions({PLAY_SELECTED_WORD});
    std::vector<Point> clicks = Clicks();
    ASSERT_EQ(clicks.size(), 5u);
    EXPECT_EQ(std::vector<Point>(clicks.begin(), clicks.begin() + 4), Centres({20, 21, 22, 30}));
    EXPECT_EQ(world.shared.selectedWord, "queen");

    // A capitalised word of the word file is spelled in lower case on the board.
    world.shared.currentBoard = board;
    world.shared.listWrapped = false;
    world.shared.wordList.Clear();
    List({"Queen"});
    world.screen.PlayActions({PLAY_SELECTED_WORD});
    clicks = Clicks();
    ASSERT_EQ(clicks.size(), 10u);
    EXPECT_EQ(std::vector<Point>(clicks.begin() + 5, clicks.begin() + 9), Centres({20, 21, 22, 30}));

    // A path traced already (by the selection handling) is not traced again.
    world.shared.listWrapped = false;
    world.shared.tracedPath = {3, 4};
    world.screen.PlayActions({PLAY_SELECTED_WORD});
    clicks = Clicks();
    ASSERT_EQ(clicks.size(), 13u);
    EXPECT_EQ(std::vector<Point>(clicks.begin() + 10, clicks.begin() + 12), Centres({3, 4}));
}

TEST_F(MovePlayer, UntraceableWordClicksNothingAndKeepsTheSelection) {
    List({"zzzz", "avid"});
    world.screen.PlayActions({PLAY_SELECTED_WORD});
    EXPECT_TRUE(world.desktop.Inputs().empty());
    EXPECT_EQ(world.shared.wordList.Selection(), 0);
    EXPECT_FALSE(world.shared.selectionRefreshPending.load());
    // No selection: nothing to play either.
    world.shared.wordList.Select(-1);
    world.screen.PlayActions({PLAY_SELECTED_WORD});
    EXPECT_TRUE(world.desktop.Inputs().empty());
}

TEST_F(MovePlayer, PermissionsDecideWhetherAnythingIsClicked) {
    struct Case {
        const char* what;
        ActionList actions;
        bool autoPlay, inFront, playHint, alwaysPlayAgain, buttonHeld;
        bool clicks;
    };
    const Case cases[] = {
        {"a button", {2}, true, true, false, true, false, true},
        {"auto-play off", {2}, false, true, false, true, false, false},
        {"behind another window", {2}, true, false, false, true, false, false},
        {"behind, in Play Hint", {2}, true, false, true, true, false, true},
        {"end button not allowed", {11}, true, true, false, false, false, false},
        {"end button in Play Hint, behind", {11}, true, false, true, false, false, true},
        {"end button allowed", {11}, true, true, false, true, false, true},
        {"button held", {2}, true, true, false, true, true, false},
        {"nothing to do", {}, true, true, false, true, false, false},
    };
    const WindowHandle other = world.desktop.AddWindow(FakeWindow{"Notes", "Notes", {1200, 0, 1900, 500}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.desktop.ClearInputs();
        world.shared.autoPlay = c.autoPlay;
        world.shared.playHintMode = c.playHint;
        world.settings.AlwaysPlayAgain = c.alwaysPlayAgain;
        world.desktop.SetForeground(c.inFront ? browser : other);
        world.desktop.SetKeyDown(VirtualKey::LeftButton, c.buttonHeld);
        const PlayOutcome outcome = world.screen.PlayActions(c.actions);
        world.desktop.SetKeyDown(VirtualKey::LeftButton, false);
        EXPECT_EQ(!world.desktop.Inputs().empty(), c.clicks);
        EXPECT_EQ(outcome.elements, c.clicks ? c.actions : ActionList{});
    }
}

TEST_F(MovePlayer, ActionsClickTheirRegionsWithThePlaySpeedPauseBetween) {
    world.settings.PlaySpeed = 5;
    const int pumps = world.desktop.PumpCount();
    world.screen.PlayActions({2, 5});
    const std::vector<Point> clicks = Clicks();
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(Inside(clicks[0], world.screen.regions[2]));
    EXPECT_TRUE(Inside(clicks[1], world.screen.regions[5]));
    const std::vector<uint32_t> ticks = world.PressTicks();
    const uint32_t pause = ticks[1] - ticks[0];
    EXPECT_GE(pause, 1505u);
    EXPECT_LT(pause, 1505u + 40u) << "the first click's hold and restore, then the pause";
    EXPECT_GT(world.desktop.PumpCount(), pumps) << "the pause dispatches messages";
}

TEST_F(MovePlayer, RegionsOutsideTheWindowOrNeverSetAreNotClicked) {
    // Region 1 reaches below the window; 7 is never set; 30 and -1 are no actions.
    world.screen.PlayActions({1, 7, 30, -1});
    EXPECT_TRUE(world.desktop.Inputs().empty());
}

// The search's words-found marker (1111, 1111) is no point of the game: with the list
// emptied (the last word removed from the dictionary), a window large enough to hold that
// point must get no click there.
TEST_F(MovePlayer, EmptyListClicksNothingWhateverTheSearchSaid) {
    GameWorld large;
    // A window of 1140 x 1170 with the board's anchor in its bottom-right quarter.
    BrowserPlan plan{"board", {0, 0}, {40, 40}, 1060, 1090};
    large.shared.autoPlay = true;
    const WindowHandle big = large.AddBrowser(plan);
    ASSERT_TRUE(large.LocateWithin());
    for (SearchResult said : {FOUND_WORDS, NO_WORDS}) {
        large.engine.searchResult = said;
        large.screen.PlayActions({PLAY_SELECTED_WORD});
        EXPECT_TRUE(large.ClickPoints(big).empty());
    }
}

// A window smaller than the regions: the board reads what shows, and no click leaves the window.
TEST(MovePlayerSmallWindow, NoClickOutsideTheWindow) {
    GameWorld world;
    BrowserPlan plan{"board", {0, 0}, test::NO_FRAME, 600, 540};
    plan.className = "MozillaWindowClass";
    const WindowHandle browser = world.AddBrowser(plan);
    world.ShowShot(browser, "board", {-60, -40});  // the anchor at (500, 520)
    ASSERT_TRUE(world.LocateWithin());
    world.screen.ReadGameState();
    ASSERT_EQ(world.screen.CurrentScreenKind(), SCREEN_BOARD);
    world.shared.autoPlay = true;
    world.shared.wordList.Insert(-1, "clan");  // tiles inside the window
    world.shared.wordList.Select(0);
    world.screen.PlayActions({0, 1, 2, 3, 4, 5, 6, 11, 12, 15, 16, PLAY_SELECTED_WORD});
    Rect r;
    world.desktop.WindowRect(browser, r);
    for (Point p : world.ClickPoints(browser)) {
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= r.Width() && p.y <= r.Height()) << p.x << "," << p.y;
    }
}

}  // namespace
}  // namespace pz
