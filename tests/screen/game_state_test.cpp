// The game-state reader on headless shots of every practice screen, placed in browser
// windows at several positions and with several frames.
#include <gtest/gtest.h>

#include "imaging/imaging_state.h"
#include "tests/screen/game_world.h"

namespace pz {
namespace {

using test::BrowserPlan;
using test::GameWorld;
using test::OPENBOX_PAGE;
using test::Shot;
using test::StateWith;

const std::string BOARD_SEED_7 = "evutnrisuiadtinotovigaaaosdefslcklfmeanreepnrrwuconaafoa";

struct Placement {
    const char* what;
    Point at;
    Point page;
};
const Placement PLACEMENTS[] = {
    {"openbox frame", {100, 50}, test::OPENBOX_PAGE},
    {"no frame at the origin", {0, 0}, test::NO_FRAME},
    {"tool bars", {700, 300}, test::WIDE_FRAME},
};

TEST(GameState, EveryScreenGivesItsKindAndString) {
    struct Case {
        const char* shot;
        int kind;
        std::string state;
        bool skipBonus = false;
    };
    const Case cases[] = {
        {"board", SCREEN_BOARD, StateWith({})},
        {"chosen", SCREEN_BOARD, StateWith({})},
        {"bonus", SCREEN_BOARD, StateWith({15})},
        {"bonus", SCREEN_BOARD, StateWith({3, 15}), true},
        {"board", SCREEN_BOARD, StateWith({}), true},  // no skip button outside a bonus round
        {"menu2", SCREEN_MENU, StateWith({2})},
        {"menu5", SCREEN_MENU, StateWith({5})},
        {"menu6", SCREEN_MENU, StateWith({6})},
        {"end1", SCREEN_END, StateWith({0, 11})},  // the panel's corner
        {"end2", SCREEN_END, StateWith({11})},     // the bar, the dark text and the orange band
        {"end3", SCREEN_END, StateWith({11})},     // no panel: the button of region 16
    };
    for (const Placement& place : PLACEMENTS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(place.what) + ", " + c.shot);
            GameWorld world;
            world.settings.skipbonusround = c.skipBonus;
            world.AddBrowser(BrowserPlan{c.shot, place.at, place.page});
            ASSERT_TRUE(world.LocateWithin());
            EXPECT_EQ(world.screen.ReadGameState(), c.state);
            EXPECT_EQ(world.screen.CurrentScreenKind(), c.kind);
            EXPECT_EQ(world.screen.LastGameState(), c.state);
            EXPECT_EQ(world.shared.bonusRound, c.state[15] == 'X');
            EXPECT_EQ(world.session.imaging.matchTolerance, 0);
            EXPECT_TRUE(world.desktop.Inputs().empty()) << "reading never clicks";
        }
    }
}

TEST(GameState, BoardScreenReadsTilesBuzzWordAndPictures) {
    for (const Placement& place : PLACEMENTS) {
        SCOPED_TRACE(place.what);
        GameWorld world;
        world.AddBrowser(BrowserPlan{"board", place.at, place.page});
        ASSERT_TRUE(world.LocateWithin());
        world.screen.ReadGameState();
        EXPECT_EQ(world.shared.currentBoard, BOARD_SEED_7);
        EXPECT_EQ(world.shared.buzzWord, "hive");
        const Point a = world.screen.GetAnchor();
        EXPECT_EQ(a, (Point{place.page.x + 560, place.page.y + 560}));
        const auto& pictures = world.screen.Pictures();
        ASSERT_EQ(pictures.cellCentres.size(), 56u);
        // Cell 9 (row 1, odd column): left x - 274, top y - 431.
        EXPECT_EQ(pictures.cellCentres[9], (Point{a.x - 274 + 21, a.y - 431 + 22}));
        EXPECT_EQ(pictures.boardImageRect, (Rect{a.x - 324, a.y - 492, a.x + 44, a.y - 91}));
        EXPECT_EQ(pictures.boardImage.Size(), (BitmapExtent{369, 402}));
    }
}

TEST(GameState, BonusRoundNamesTheBuzzWordBonus) {
    GameWorld world;
    world.AddBrowser(BrowserPlan{"bonus"});
    ASSERT_TRUE(world.LocateWithin());
    world.screen.ReadGameState();
    EXPECT_TRUE(world.shared.bonusRound);
    EXPECT_EQ(world.shared.buzzWord, "( bonus )");
    EXPECT_EQ(world.shared.currentBoard, BOARD_SEED_7);
}

// The interstitial has no anchor and no home icon: it is known only in a window the page
// sizing has seen, by the home icon's last place.
TEST(GameState, InterstitialReadsBothButtonsAndNarrowsTheirRegions) {
    for (const char* shot : {"inter", "inter_back"}) {
        SCOPED_TRACE(shot);
        GameWorld world;
        const WindowHandle browser = world.AddBrowser(BrowserPlan{"board"});
        ASSERT_TRUE(world.LocateWithin());
        world.screen.ReadGameState();
        world.ShowShot(browser, shot);
        EXPECT_EQ(world.screen.ReadGameState(), StateWith({1, 4}));
        EXPECT_EQ(world.screen.CurrentScreenKind(), SCREEN_HOME_REMEMBERED);
        EXPECT_EQ(world.screen.GetAnchor(), (Point{821, 104}));
        EXPECT_TRUE(world.shared.currentBoard.empty());
        // The strips lie about (427, 540) and (421, 240) in the window, within two rows.
        const Rect& cont = world.screen.regions[1];
        EXPECT_EQ(cont.right - cont.left, 140);
        EXPECT_NEAR(cont.left + 70, 427, 2);
        EXPECT_NEAR(cont.top + 15, 540, 2);
        const Rect& back = world.screen.regions[4];
        EXPECT_EQ(back.right - back.left, 140);
        EXPECT_NEAR(back.top + 15, 240, 2);
        // The picture kept for position 1 is the button, not the search area.
        EXPECT_EQ(world.screen.Pictures().regionImages[1].Size(), (BitmapExtent{141, 31}));
    }
}

// A page wider than the game as the site lays it out: the game at the left, the home icon
// (23 x 23 at (809, 73) of the game's picture) kept 16 pixels from the page's right edge.
Bitmap WidePage(const std::string& shot, int32_t width, int32_t height) {
    const Bitmap& game = Shot(shot);
    Bitmap page(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const bool onGame = x < game.Width() && y < game.Height();
            const bool onIcon = x >= 809 && x < 832 && y >= 73 && y < 96;
            page.SetPixel(x, y, onGame && !onIcon ? game.Pixel(x, y) : game.Pixel(game.Width() - 1, 0));
        }
    }
    for (int32_t y = 73; y < 96; ++y) {
        for (int32_t x = 809; x < 832; ++x) page.SetPixel(width - 848 + x, y, game.Pixel(x, y));
    }
    return page;
}

// Maximised or tiled, the window keeps its wide page; the pages between games are found
// from where the home icon would sit on a page of the game's width.
TEST(GameState, InterstitialIsReadOnAWidePageThatCannotBeSized) {
    GameWorld world;
    const WindowHandle browser = world.AddBrowser(BrowserPlan{"", {0, 0}, OPENBOX_PAGE, 1200, 800});
    world.desktop.Window(browser)->resizable = false;
    world.ShowPicture(browser, WidePage("menu2", 1200, 800));
    ASSERT_TRUE(world.LocateWithin());
    world.screen.ReadGameState();
    world.screen.ReadGameState();
    EXPECT_EQ(world.desktop.Window(browser)->rect.Width(), 1202) << "a window that cannot be sized is left alone";
    world.ShowPicture(browser, WidePage("inter", 1200, 800));
    EXPECT_EQ(world.screen.ReadGameState(), StateWith({1, 4}));
    EXPECT_EQ(world.screen.GetAnchor(), (Point{821, 104}));
}

// A window too small for the game, which cannot be made larger: nothing of it is read.
TEST(GameState, AGameThatDoesNotFitIsNotLocated) {
    GameWorld world;
    const WindowHandle browser = world.AddBrowser(BrowserPlan{"menu2", {0, 0}, OPENBOX_PAGE, 840, 560});
    world.desktop.Window(browser)->resizable = false;
    world.desktop.SetForeground(0);  // no zoom reset in the way
    for (int call = 0; call < 8; ++call) world.screen.LocateGame();
    EXPECT_TRUE(world.screen.GameDoesNotFit());
    EXPECT_FALSE(world.screen.IsGameLocated());
    EXPECT_EQ(world.screen.ReadGameState(), BlankGameState);
    EXPECT_TRUE(world.ClickPoints(browser).empty());
}

TEST(GameState, EndButtonTestMovesRegionElevenOntoTheButton) {
    GameWorld world;
    world.AddBrowser(BrowserPlan{"end3"});
    ASSERT_TRUE(world.LocateWithin());
    world.screen.ReadGameState();
    EXPECT_EQ(world.screen.regions[11], world.screen.regions[16]);
}

TEST(GameState, RegionImagesAreTakenOnceWhenAPositionFirstShows) {
    GameWorld world;
    const WindowHandle browser = world.AddBrowser(BrowserPlan{"menu2"});
    ASSERT_TRUE(world.LocateWithin());
    world.screen.ReadGameState();
    const Bitmap first = world.screen.Pictures().regionImages[2].Picture();
    EXPECT_EQ(first.Width(), 144);
    EXPECT_TRUE(world.screen.Pictures().regionImages[5].IsNull());
    world.ShowShot(browser, "menu5");
    world.screen.ReadGameState();
    EXPECT_EQ(world.screen.Pictures().regionImages[2].Picture(), first);
    EXPECT_FALSE(world.screen.Pictures().regionImages[5].IsNull());
}

TEST(GameState, HeldButtonReturnsThePreviousStringUnchanged) {
    GameWorld world;
    const WindowHandle browser = world.AddBrowser(BrowserPlan{"menu2"});
    ASSERT_TRUE(world.LocateWithin());
    const std::string before = world.screen.ReadGameState();
    world.ShowShot(browser, "end1");
    world.desktop.SetKeyDown(VirtualKey::LeftButton, true);
    EXPECT_EQ(world.screen.ReadGameState(), before);
    world.desktop.SetKeyDown(VirtualKey::LeftButton, false);
    world.screen.ReadGameState();  // the local search fails: back to the sectors
    EXPECT_TRUE(world.LocateWithin());
    EXPECT_EQ(world.screen.ReadGameState(), StateWith({0, 11}));
}

// Bad input: none of these may crash, click, or report a game that is not there.
TEST(GameState, NothingOfTheGameGivesTheBlankString) {
    struct Case {
        const char* what;
        std::function<void(GameWorld&)> build;
    };
    const Case cases[] = {
        {"no window at all", [](GameWorld&) {}},
        {"a browser without the game", [](GameWorld& w) { w.AddBrowser(BrowserPlan{""}); }},
        {"a window smaller than the regions",
         [](GameWorld& w) { w.AddBrowser(BrowserPlan{"board", {0, 0}, test::NO_FRAME, 460, 410}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld world;
        c.build(world);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(world.screen.ReadGameState(), BlankGameState);
        EXPECT_FALSE(world.screen.IsGameLocated());
        EXPECT_EQ(world.screen.CurrentScreenKind(), SCREEN_NONE);
        EXPECT_TRUE(world.shared.currentBoard.empty());
        EXPECT_TRUE(world.desktop.Inputs().empty());
    }
}

TEST(GameState, ClosedOrMinimisedWindowBetweenTwoCalls) {
    for (bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "minimised");
        GameWorld world;
        const WindowHandle browser = world.AddBrowser(BrowserPlan{"board"});
        ASSERT_TRUE(world.LocateWithin());
        world.screen.ReadGameState();
        if (close) {
            world.desktop.RemoveWindow(browser);
        } else {
            world.desktop.Window(browser)->minimised = true;
        }
        EXPECT_EQ(world.screen.ReadGameState(), BlankGameState);
        EXPECT_FALSE(world.screen.HasGameWindow());
        EXPECT_FALSE(world.screen.IsGameLocated());
        world.shared.autoPlay = true;
        world.screen.PlayActions({PLAY_SELECTED_WORD, 2});
        EXPECT_TRUE(world.desktop.Inputs().empty());
    }
}

// A desktop whose captures of the game window fail deliver no snapshot.
class NoSnapshotDesktop : public FakeDesktop {
public:
    bool CaptureScreen(const Rect& rect, Bitmap& out) override {
        FakeDesktop::CaptureScreen(rect, out);
        out = Bitmap();
        return false;
    }
};

TEST(GameState, SnapshotThatCannotBeTakenFindsNothing) {
    NoSnapshotDesktop desktop;
    Session session(desktop);
    GameScreen& screen = session.screen;
    FakeWindow window{"Chrome_WidgetWin_1", "Practice", {0, 0, 850, 625}};
    window.picture = test::Shot("board");
    desktop.AddWindow(window);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(screen.ReadGameState(), BlankGameState);
    EXPECT_TRUE(screen.HasGameWindow());
    EXPECT_FALSE(screen.IsGameLocated());
    EXPECT_EQ(session.imaging.matchTolerance, 0);
}

TEST(GameState, PartlyCoveredBoardReadsTheCoveredTilesAsEmpty) {
    GameWorld world;
    world.AddBrowser(BrowserPlan{"board"});
    ASSERT_TRUE(world.LocateWithin());
    world.screen.ReadGameState();
    // Another window now lies over the left columns; the pinned game stays the game.
    FakeWindow cover{"Notes", "Notes", {100, 50, 420, 700}};  // up to page x 318
    cover.fill = 0x00FFFFFF;
    world.desktop.AddWindow(cover);
    EXPECT_EQ(world.screen.ReadGameState(), StateWith({}));
    const std::string& board = world.shared.currentBoard;
    ASSERT_EQ(board.size(), 56u);
    for (int cell = 0; cell < 56; ++cell) {
        const bool covered = cell % 8 < 2;
        EXPECT_EQ(board[size_t(cell)], covered ? '.' : BOARD_SEED_7[size_t(cell)]) << cell;
    }
}

TEST(GameState, FallingTilesNeverGiveLettersThatAreNotThere) {
    GameWorld world;
    world.AddBrowser(BrowserPlan{"falling"});
    ASSERT_TRUE(world.LocateWithin());
    EXPECT_EQ(world.screen.ReadGameState(), StateWith({}));
    const std::string& board = world.shared.currentBoard;
    ASSERT_EQ(board.size(), 56u);
    EXPECT_EQ(board.substr(48), "........") << "the bottom row is still empty";
    EXPECT_TRUE(world.desktop.Inputs().empty());
}

}  // namespace
}  // namespace pz
