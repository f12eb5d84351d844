// Game window discovery on a fake desktop: the sector cycle, the local search, pinning, the
// held mouse button, the zoom reset and the page sizing.
#include <gtest/gtest.h>

#include "imaging/imaging_state.h"
#include "tests/screen/game_world.h"

namespace pz {
namespace {

using test::BrowserPlan;
using test::GameWorld;

// A browser the page sizing never touches, so the home icon alone never locates the game.
BrowserPlan Firefox(const std::string& shot, Point at = {100, 50}, Point page = test::OPENBOX_PAGE,
                    int32_t width = test::PAGE_W, int32_t height = test::PAGE_H) {
    BrowserPlan plan{shot, at, page, width, height};
    plan.className = "MozillaWindowClass";
    return plan;
}

struct Call {
    bool found;
    int sector;
    int kind;
};

std::vector<Call> Calls(GameWorld& world, int count) {
    std::vector<Call> calls;
    for (int i = 0; i < count; ++i) {
        const bool found = world.screen.LocateGame();
        calls.push_back({found, world.screen.Discovery().searchSector, world.screen.CurrentScreenKind()});
    }
    return calls;
}

TEST(Discovery, ColdSearchFindsTheBoardInTheBottomRightQuarterOnly) {
    // The anchor lies in the bottom-right quarter: found at the fourth call, then locally.
    GameWorld world;
    world.AddBrowser(Firefox("board"));
    const std::vector<Call> calls = Calls(world, 6);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(calls[size_t(i)].found) << "sector " << calls[size_t(i)].sector;
    EXPECT_TRUE(calls[3].found);
    EXPECT_EQ(calls[3].sector, 4);
    EXPECT_EQ(calls[3].kind, SCREEN_BOARD);
    EXPECT_TRUE(calls[4].found);
    EXPECT_EQ(calls[4].sector, 7);
    EXPECT_EQ(world.screen.GetAnchor(), (Point{561, 580}));
    EXPECT_EQ(world.screen.regions[12], (Rect{561 - 96, 580 - 63, 561 + 33, 580 - 29}));
    EXPECT_EQ(world.session.imaging.matchTolerance, 0);

    // In a large window the same board lies in the bottom-left quarter: never found cold.
    GameWorld large;
    large.AddBrowser(Firefox("board", {0, 0}, test::OPENBOX_PAGE, 1700, 950));
    for (const Call& call : Calls(large, 12)) EXPECT_FALSE(call.found) << "sector " << call.sector;
    EXPECT_TRUE(large.screen.HasGameWindow());
    EXPECT_FALSE(large.screen.IsGameLocated());
}

TEST(Discovery, LocalSearchFindsTheBoardWhereTheMenuWas) {
    // The menu's anchor and the board's lie at the same window point (660, 580), in the
    // bottom-left quarter of a large window.
    GameWorld world;
    const WindowHandle browser = world.AddBrowser(Firefox("menu2", {0, 0}, {40, 160}, 1700, 800));
    const std::vector<Call> calls = Calls(world, 3);
    EXPECT_FALSE(calls[1].found);
    ASSERT_TRUE(calls[2].found);
    EXPECT_EQ(calls[2].kind, SCREEN_MENU);
    EXPECT_EQ(world.screen.GetAnchor(), (Point{660, 580}));
    world.ShowShot(browser, "board", {100, 20});
    ASSERT_TRUE(world.screen.LocateGame());
    EXPECT_EQ(world.screen.CurrentScreenKind(), SCREEN_BOARD);
    EXPECT_EQ(world.screen.Discovery().searchSector, 7);
    // A screen without an anchor there: the local search fails and the sectors resume.
    world.ShowShot(browser, "");
    EXPECT_FALSE(world.screen.LocateGame());
    EXPECT_FALSE(world.screen.IsGameLocated());
    world.screen.LocateGame();
    EXPECT_EQ(world.screen.Discovery().searchSector, 1);
}

TEST(Discovery, ResizeFallsBackToTheFirstSector) {
    GameWorld world;
    const WindowHandle browser = world.AddBrowser(Firefox("menu2"));
    ASSERT_TRUE(world.LocateWithin());
    ASSERT_TRUE(world.screen.LocateGame());
    EXPECT_EQ(world.screen.Discovery().searchSector, 7);
    world.desktop.ResizeWindow(browser, 900, 640);
    world.screen.LocateGame();
    EXPECT_EQ(world.screen.Discovery().searchSector, 1);
}

TEST(Discovery, TopmostCandidateUntilPinnedThenThePinHolds) {
    GameWorld world;
    const WindowHandle game = world.AddBrowser(BrowserPlan{"menu2"});
    const WindowHandle other = world.AddBrowser(BrowserPlan{"", {900, 300}});
    world.shared.mainWindow = world.desktop.AddWindow(FakeWindow{"Qt6Window", "Plinket Zubbit", {0, 0, 600, 500}});
    FakeWindow dialog{"Qt6Window", "Edit dictionary", {0, 0, 1000, 800}};
    dialog.own = true;
    const WindowHandle editor = world.desktop.AddWindow(dialog);
    world.screen.LocateGame();
    EXPECT_EQ(world.screen.gameWindow, other) << "the topmost candidate but our own windows";
    world.desktop.Window(editor)->visible = false;

    world.desktop.BringToTop(game);
    world.desktop.BringToTop(world.shared.mainWindow);
    ASSERT_TRUE(world.LocateWithin());
    EXPECT_EQ(world.screen.gameWindow, game);
    world.screen.LocateGame();  // the anchor point shows the game: pinned
    EXPECT_EQ(world.screen.Discovery().pinnedWindow, game);

    world.desktop.SetForegroundWindow(other);
    EXPECT_TRUE(world.screen.LocateGame());
    EXPECT_EQ(world.screen.gameWindow, game) << "the pin holds with another browser in front";

    // Minimised, the pinned window fails once; then the topmost candidate is taken afresh.
    world.desktop.Window(game)->minimised = true;
    EXPECT_FALSE(world.screen.LocateGame());
    EXPECT_FALSE(world.screen.HasGameWindow());
    EXPECT_EQ(world.screen.Discovery().pinnedWindow, 0u);
    world.screen.LocateGame();
    EXPECT_EQ(world.screen.gameWindow, other);
}

// Bringing it forward would restore it under the user's hands.
TEST(Discovery, AMinimisedGameIsNotBroughtToTheFront) {
    GameWorld world;
    const WindowHandle browser = world.AddBrowser(BrowserPlan{"board"});
    ASSERT_TRUE(world.LocateWithin());
    const WindowHandle other = world.desktop.AddWindow(FakeWindow{"Notes", "Notes", {0, 0, 300, 200}});
    world.desktop.SetForeground(other);
    world.desktop.Window(browser)->minimised = true;
    world.screen.BringGameToFront();
    EXPECT_EQ(world.desktop.ForegroundWindow(), other);
    world.desktop.Window(browser)->minimised = false;
    world.screen.BringGameToFront();
    EXPECT_EQ(world.desktop.ForegroundWindow(), browser);
}

TEST(Discovery, HeldButtonFreezesTheResult) {
    GameWorld world;
    const WindowHandle browser = world.AddBrowser(BrowserPlan{"menu2"});
    ASSERT_TRUE(world.LocateWithin());
    const DiscoveryState before = world.screen.Discovery();
    world.desktop.SetButtonsSwapped(true);
    world.desktop.SetKeyDown(VirtualKey::RightButton, true);  // the primary button of a left-handed mouse
    world.desktop.RemoveWindow(browser);
    EXPECT_TRUE(world.screen.LocateGame());
    EXPECT_EQ(world.screen.gameWindow, browser);
    EXPECT_EQ(world.screen.Discovery().searchSector, before.searchSector);
    world.desktop.SetKeyDown(VirtualKey::RightButton, false);
    EXPECT_FALSE(world.screen.LocateGame());
}

TEST(Discovery, ZoomResetOncePerNewWindowInFrontAfterThreeSecondsOutsideAutoPlay) {
    GameWorld world;
    world.desktop.SetTickCount(0xFFFFF000u);  // the tick count wraps on the way
    const WindowHandle browser = world.AddBrowser(Firefox("menu2"));
    const WindowHandle other = world.AddBrowser(Firefox("", {300, 200}));
    world.desktop.BringToTop(browser);
    world.desktop.SetForeground(other);
    const uint32_t start = world.desktop.TickCount();
    struct Step {
        const char* what;
        uint32_t after;
        bool inFront;
        bool autoPlay;
        bool sent;
    };
    const Step steps[] = {
        {"new window", 0, true, false, false},
        {"too early", 2999, true, false, false},
        {"behind", 3000, false, false, false},
        {"auto-play", 5000, true, true, false},
        {"due", 6000, true, false, true},
        {"once only", 9000, true, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        world.desktop.SetTickCount(start + step.after);
        world.desktop.SetForeground(step.inFront ? browser : other);
        world.shared.autoPlay = step.autoPlay;
        world.desktop.ClearInputs();
        world.screen.LocateGame();
        EXPECT_EQ(world.screen.gameWindow, browser);
        EXPECT_EQ(world.screen.ZoomResetPending(), !step.sent && step.after < 6000);
        const std::vector<InputRecord> keys = world.KeyRecords();
        if (!step.sent) {
            EXPECT_TRUE(keys.empty());
            continue;
        }
        ASSERT_EQ(keys.size(), 4u);
        const uint32_t up = uint32_t(KeyFlag::KeyUp);
        const std::pair<VirtualKey, uint32_t> expected[] = {
            {VirtualKey::Control, 0}, {VirtualKey::Key0, 0}, {VirtualKey::Key0, up}, {VirtualKey::Control, up}};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(keys[i].ki, (KeyInput{uint16_t(expected[i].first), 0, expected[i].second, 0, 0}));
        }
    }
}

TEST(Discovery, ZoomResetSendsNoKeysToAWindowOfNoKnownBrowser) {
    GameWorld world;
    BrowserPlan plan{"menu2"};
    plan.className = "SomeViewer";
    world.AddBrowser(plan);
    world.screen.LocateGame();
    world.desktop.SetTickCount(3000);
    world.screen.LocateGame();
    EXPECT_FALSE(world.screen.ZoomResetPending());
    EXPECT_TRUE(world.KeyRecords().empty());
}

// The page child follows the window, as a browser's page does, and the home icon keeps to
// the page's right edge.
void FollowPage(GameWorld& world, WindowHandle browser, WindowHandle page) {
    const Rect w = world.desktop.Window(browser)->rect;
    const Rect p{w.left + 1, w.top + 20, w.right - 1, w.bottom - 1};
    world.desktop.Window(page)->rect = p;
    world.ShowShot(browser, "board", {1 + p.Width() - test::PAGE_W, 20});
}

TEST(Discovery, ChromePageIsSizedTo848By600InSteps) {
    struct Case {
        const char* what;
        std::string className, pageClass;
        int32_t pageWidth, pageHeight;
        std::vector<BitmapExtent> pages;  // the page sizes seen, in order
    };
    const std::string chrome = "Chrome_WidgetWin_1", chromePage = "Chrome_RenderWidgetHostHWND";
    const std::string firefox = "MozillaWindowClass";
    const Case cases[] = {
        {"too wide", chrome, chromePage, 900, 600, {{900, 600}, {843, 600}, {848, 600}}},
        {"too narrow", chrome, chromePage, 800, 600, {{800, 600}, {848, 600}}},
        {"too high", chrome, chromePage, 848, 700, {{848, 700}, {843, 600}, {848, 600}}},
        {"right", chrome, chromePage, 848, 600, {{848, 600}}},
        {"firefox", firefox, firefox, 900, 700, {{900, 700}, {843, 600}, {848, 600}}},
        {"internet explorer", "IEFrame", "Internet Explorer_Server", 900, 600, {{900, 600}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld world;
        BrowserPlan plan{"board", {100, 50}, test::OPENBOX_PAGE, c.pageWidth, c.pageHeight};
        plan.className = c.className;
        plan.pageClass = c.pageClass;
        const WindowHandle browser = world.AddBrowser(plan);
        world.desktop.SetForeground(0);  // no zoom reset in the way
        const WindowHandle page = world.desktop.Children(browser).at(0);
        FollowPage(world, browser, page);
        std::vector<BitmapExtent> seen = {{c.pageWidth, c.pageHeight}};
        for (int call = 0; call < 10; ++call) {
            world.screen.LocateGame();
            FollowPage(world, browser, page);
            const Rect r = world.desktop.Window(page)->rect;
            if (!(seen.back() == BitmapExtent{r.Width(), r.Height()})) seen.push_back({r.Width(), r.Height()});
        }
        EXPECT_EQ(seen, c.pages);
        const bool sized = c.className != "IEFrame";
        EXPECT_EQ(world.screen.Discovery().resizedBrowserWindow, sized ? browser : 0u);
        world.shared.autoPlay = true;  // never while auto-play runs
        world.desktop.ResizeWindow(browser, 1000, 700);
        FollowPage(world, browser, page);
        for (int call = 0; call < 3; ++call) world.screen.LocateGame();
        EXPECT_EQ(world.desktop.Window(browser)->rect.Width(), 1000);
    }
}

// A bar that appears during play (a find bar) cuts the page short: the window grows by the
// bar's height, its width kept; a page taller than the game is left alone during play.
TEST(Discovery, APageCutShortDuringPlayGrowsBackToTheGamesHeight) {
    GameWorld world;
    const WindowHandle browser = world.AddBrowser(BrowserPlan{"board", {100, 50}});
    world.desktop.SetForeground(0);  // no zoom reset in the way
    const WindowHandle page = world.desktop.Children(browser).at(0);
    int32_t bar = 0;
    auto follow = [&] {
        const Rect w = world.desktop.Window(browser)->rect;
        world.desktop.Window(page)->rect = Rect{w.left + 1, w.top + 20, w.right - 1, w.bottom - 1 - bar};
    };
    for (int call = 0; call < 4; ++call) world.screen.LocateGame();
    world.shared.autoPlay = true;
    const Rect before = world.desktop.Window(browser)->rect;
    bar = 40;
    follow();
    for (int call = 0; call < 4; ++call) {
        world.desktop.Sleep(1000);  // during play the page is looked at once a second
        world.screen.LocateGame();
        follow();
    }
    const Rect after = world.desktop.Window(browser)->rect;
    EXPECT_EQ(after.Width(), before.Width());
    EXPECT_EQ(after.Height(), before.Height() + bar);
    EXPECT_EQ(world.desktop.Window(page)->rect.Height(), 600);
}

}  // namespace
}  // namespace pz
