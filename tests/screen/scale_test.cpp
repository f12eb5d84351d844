// The game drawn at a device scale other than 1: found, read as at scale 1, and clicked where
// the page shows its buttons and tiles; a page at a scale no desktop offers is left alone.
#include <gtest/gtest.h>

#include "tests/screen/game_world.h"

namespace pz {
namespace {

using test::BrowserPlan;
using test::GameWorld;

const std::string BOARD_SEED_7 = "evutnrisuiadtinotovigaaaosdefslcklfmeanreepnrrwuconaafoa";
constexpr Point ODD_FRAME{3, 87};  // a page start that no scale divides
constexpr Point FIREFOX_FRAME{1, 169};  // Firefox's tabs and tool bar at 175 %
// Firefox at 175 % draws the game's 848 x 600 canvas on 1496 x 1059 device pixels.
constexpr DeviceScale FIREFOX_175{{1496, 848}, {1059, 600}};

struct ScaledShot {
    const char* shot;
    const char* atUnit;  // the same screen drawn at scale 1
    DeviceScale scale;
    Point frame;
    bool firefox = false;  // the shot is of Firefox's window, not Chromium's
};

const ScaledShot SHOTS[] = {
    {"scaled/board125", "board", ScaleOfPercent(125), test::WIDE_FRAME},
    {"scaled/board150", "board", ScaleOfPercent(150), test::OPENBOX_PAGE},
    {"scaled/board175", "board", ScaleOfPercent(175), ODD_FRAME},
    {"scaled/board200", "board", ScaleOfPercent(200), test::NO_FRAME},
    {"scaled/menu150", "menu2", ScaleOfPercent(150), test::WIDE_FRAME},
    {"scaled/end125", "end2", ScaleOfPercent(125), test::OPENBOX_PAGE},
    {"scaled/end200", "end3", ScaleOfPercent(200), ODD_FRAME},
    {"scaled/board176_firefox", "board", FIREFOX_175, FIREFOX_FRAME, true},
};

BrowserPlan Plan(const std::string& shot, const DeviceScale& scale, Point frame, bool firefox = false) {
    BrowserPlan plan;
    plan.shot = shot;
    plan.at = {0, 0};
    plan.page = frame;
    plan.pageWidth = test::PAGE_W * scale.x.device / scale.x.page;
    plan.pageHeight = test::PAGE_H * scale.y.device / scale.y.page;
    if (firefox) plan.className = plan.pageClass = "MozillaWindowClass";
    return plan;
}

// A world whose screen holds a page at scale 2 in any frame.
struct World : GameWorld {
    World() : GameWorld(2000, 1400) {}
};

struct Reading {
    int kind;
    std::string state, board, buzz;
    Point anchorOnPage;
};

// A window point as a page point of a page at frame, drawn at scale.
Point OnPage(Point window, Point frame, const DeviceScale& scale) {
    return {(window.x - frame.x) * scale.x.page / scale.x.device, (window.y - frame.y) * scale.y.page / scale.y.device};
}

bool ShowsAnAnchor(World& world) {
    const int kind = world.screen.CurrentScreenKind();
    return world.screen.IsGameLocated() && kind != SCREEN_HOME_ICON && kind != SCREEN_HOME_REMEMBERED;
}

// The anchor is taken from the page's first pixel, numbered as the grid found numbers it.
Reading Read(World& world, Point frame) {
    const std::string state = world.screen.ReadGameState();
    const Point a = world.screen.GetAnchor();
    const Rect first = WindowToPage(world.screen.Discovery().scale, {frame.x, frame.y, frame.x, frame.y});
    const Point start{first.left, first.top};
    return {world.screen.CurrentScreenKind(), state, world.shared.currentBoard, world.shared.buzzWord,
            {a.x - start.x, a.y - start.y}};
}

bool Inside(Point p, const Rect& r) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }

// The menu's PLAY pressed in the scaled world lands inside the button the unit world shows.
void ExpectPlayClickedOnThePage(World& unit, World& scaled, WindowHandle browser, Point frame, const DeviceScale& scale) {
    ASSERT_EQ(scaled.screen.PlayActions({PLAY_BUTTON}).elements, std::vector<int>{PLAY_BUTTON});
    const std::vector<Point> clicks = scaled.ClickPoints(browser);
    ASSERT_EQ(clicks.size(), 1u);
    Rect play = unit.screen.regions[PLAY_BUTTON];
    play = {play.left - frame.x, play.top - frame.y, play.right - frame.x, play.bottom - frame.y};
    EXPECT_TRUE(Inside(OnPage(clicks[0], frame, scale), play));
}

TEST(DeviceScale, EveryScreenReadsAsAtScaleOne) {
    for (const ScaledShot& s : SHOTS) {
        SCOPED_TRACE(s.shot);
        World unit, scaled;
        unit.AddBrowser(Plan(s.atUnit, DEVICE_SCALES[0], s.frame));
        ASSERT_TRUE(unit.LocateWithin());
        const Reading want = Read(unit, s.frame);
        scaled.AddBrowser(Plan(s.shot, s.scale, s.frame, s.firefox));
        // The call that finds the game at its scale leaves the whole window in page pixels for
        // the readers, as every later call does. (The home icon may show first, on the other
        // grid of a page drawn by pixel corners.)
        for (int call = 0; call < 7 && !(scaled.screen.Scale() == s.scale && ShowsAnAnchor(scaled)); ++call) {
            scaled.screen.LocateGame();
        }
        ASSERT_EQ(scaled.screen.Scale(), s.scale);
        const Bitmap found = scaled.session.imaging.windowSnapshot;
        ASSERT_TRUE(scaled.LocateWithin());
        EXPECT_TRUE(found == scaled.session.imaging.windowSnapshot);
        const Reading got = Read(scaled, s.frame);
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.state, want.state);
        EXPECT_EQ(got.board, want.board);
        EXPECT_EQ(got.buzz, want.buzz);
        EXPECT_EQ(got.anchorOnPage, want.anchorOnPage);
    }
}

class ScaledPlay : public ::testing::Test {
protected:
    // The screen drawn at a scale in a tabbed window, and the same at 1 for where clicks belong.
    void Open(const ScaledShot& s) {
        shot = s;
        unit.AddBrowser(Plan(s.atUnit, DEVICE_SCALES[0], s.frame));
        ASSERT_TRUE(unit.LocateWithin());
        unit.screen.ReadGameState();
        browser = scaled.AddBrowser(Plan(s.shot, s.scale, s.frame, s.firefox));
        ASSERT_TRUE(scaled.LocateWithin());
        scaled.screen.ReadGameState();
        scaled.shared.autoPlay = true;
        scaled.desktop.ClearInputs();
    }
    // A word's tiles are pressed on their centres, and the word is sent in its button.
    void ExpectWordClickedOnThePage() {
        const Point frame = shot.frame;
        scaled.shared.wordList.Insert(-1, "avid");
        scaled.shared.wordList.Select(0);
        ASSERT_EQ(scaled.screen.PlayActions({PLAY_SELECTED_WORD}).words, std::vector<std::string>{"avid"});
        const std::vector<Point> clicks = scaled.ClickPoints(browser);
        ASSERT_EQ(clicks.size(), 5u);
        const int path[] = {10, 18, 19, 11};
        for (size_t i = 0; i < 4; ++i) {
            const Point want = unit.screen.Pictures().cellCentres.at(size_t(path[i]));
            const Point got = OnPage(clicks[i], frame, shot.scale);
            EXPECT_LE(std::abs(got.x - (want.x - frame.x)), 1);
            EXPECT_LE(std::abs(got.y - (want.y - frame.y)), 1);
        }
        Rect done = unit.screen.regions[COMPLETE_WORD_REGION];
        done = {done.left - frame.x, done.top - frame.y, done.right - frame.x, done.bottom - frame.y};
        EXPECT_TRUE(Inside(OnPage(clicks[4], frame, shot.scale), done));
    }
    static constexpr Point FRAME = test::WIDE_FRAME;
    World unit, scaled;
    ScaledShot shot{};
    WindowHandle browser = 0;
};

TEST_F(ScaledPlay, TilesAndButtonsAreClickedWhereThePageShowsThem) {
    Open({"scaled/board150", "board", ScaleOfPercent(150), FRAME});
    ExpectWordClickedOnThePage();
}

TEST_F(ScaledPlay, TilesAreClickedWhereFirefoxAt175ShowsThem) {
    Open({"scaled/board176_firefox", "board", FIREFOX_175, FIREFOX_FRAME, true});
    ExpectWordClickedOnThePage();
}

TEST_F(ScaledPlay, MenuButtonIsClickedOnThePage) {
    Open({"scaled/menu150", "menu2", ScaleOfPercent(150), FRAME});
    ASSERT_EQ(scaled.screen.LastGameState()[PLAY_BUTTON], 'X');
    ExpectPlayClickedOnThePage(unit, scaled, browser, FRAME, ScaleOfPercent(150));
}

// The window moved to a screen at scale 1: the browser keeps its size in page pixels, so
// the window shrinks and the page is drawn at 1. Nothing is clicked by the old geometry, and
// the game is found again at its new scale.
TEST_F(ScaledPlay, AScaleChangeIsFoundAgainWithoutClickingTheOldPlaces) {
    Open({"scaled/board150", "board", ScaleOfPercent(150), FRAME});
    for (WindowHandle w : {browser, scaled.desktop.Children(browser).at(0)}) {
        Rect& r = scaled.desktop.Window(w)->rect;
        r.right = r.left + (r.Width() - 2 * FRAME.x) * 100 / 150 + 2 * FRAME.x;
        r.bottom = r.top + (r.Height() - FRAME.y - FRAME.x) * 100 / 150 + FRAME.y + FRAME.x;
        if (w != browser) r = {FRAME.x, FRAME.y, FRAME.x + test::PAGE_W, FRAME.y + test::PAGE_H};
    }
    scaled.ShowShot(browser, "board", FRAME);
    scaled.screen.ReadGameState();
    scaled.shared.wordList.Insert(-1, "avid");
    scaled.shared.wordList.Select(0);
    scaled.screen.PlayActions({PLAY_SELECTED_WORD, PLAY_BUTTON, COMPLETE_WORD_REGION});
    EXPECT_TRUE(scaled.ClickPoints(browser).empty());
    ASSERT_TRUE(scaled.LocateWithin());
    EXPECT_EQ(scaled.screen.ScalePercent(), 100);
    scaled.screen.ReadGameState();
    EXPECT_EQ(scaled.shared.currentBoard, BOARD_SEED_7);
    EXPECT_EQ(scaled.screen.GetAnchor(), unit.screen.GetAnchor());
}

// Firefox at 1.25 fills each device pixel of the game's canvas with the page pixel under the
// device pixel's top-left corner, and its home icon with the one under its centre, as the
// other shots have both: the game is found on the one grid, the icon on the other. The shot
// is of the screen, in the window where the page starts one device row past a page pixel's.
TEST(DeviceScale, AGameDrawnByPixelCornersIsFoundAndClickedOnThePage) {
    constexpr Point FRAME{1, 126};
    World unit, scaled;
    unit.AddBrowser(Plan("menu2", DEVICE_SCALES[0], FRAME));
    ASSERT_TRUE(unit.LocateWithin());
    const Reading want = Read(unit, FRAME);
    const WindowHandle browser = scaled.AddBrowser(Plan("scaled/menu125_corners", ScaleOfPercent(125), FRAME));
    ASSERT_TRUE(scaled.LocateWithin(14));
    EXPECT_EQ(scaled.screen.ScalePercent(), 125);
    const Reading got = Read(scaled, FRAME);
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.state, want.state);
    EXPECT_LE(std::abs(got.anchorOnPage.x - want.anchorOnPage.x), 1);
    EXPECT_LE(std::abs(got.anchorOnPage.y - want.anchorOnPage.y), 1);
    scaled.shared.autoPlay = true;
    scaled.desktop.ClearInputs();
    ExpectPlayClickedOnThePage(unit, scaled, browser, FRAME, ScaleOfPercent(125));
}

// 1.33 is no scale a desktop offers and its pictures do not match: searched, never clicked.
TEST(DeviceScale, APageAtAnUnofferedScaleIsSearchedForAndNotClicked) {
    World world;
    const WindowHandle browser = world.AddBrowser(Plan("scaled/board133", ScaleOfPercent(133), test::OPENBOX_PAGE));
    EXPECT_FALSE(world.LocateWithin(12));
    EXPECT_FALSE(world.screen.IsGameLocated());
    world.shared.autoPlay = true;
    world.screen.PlayActions({PLAY_SELECTED_WORD, PLAY_BUTTON});
    EXPECT_TRUE(world.ClickPoints(browser).empty());
}

}  // namespace
}  // namespace pz
