// The click fence on a fake desktop: each way the game can change between its reading and a
// click refuses the click, a slow display server cannot make a stale board be played, and
// no mix of windows, boards and lists gets a click past the game's page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "engine/honeycomb.h"
#include "screen/window_geometry.h"
#include "tests/screen/game_world.h"

namespace pz {
namespace {

using test::BrowserPlan;
using test::GameWorld;

bool Inside(Point p, const Rect& r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

Rect Shifted(Rect r, int32_t dx, int32_t dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// The board of seed 7 read, "avid" (tiles 10, 18, 19, 11) selected, auto-play on, the game in front.
struct Scene {
    explicit Scene(BrowserPlan plan = BrowserPlan{}) {
        plan.shot = "board";
        browser = world.AddBrowser(plan);
        page = world.desktop.Children(browser).at(0);
        EXPECT_TRUE(world.LocateWithin());
        Read();
        world.shared.autoPlay = true;
        for (const char* w : {"avid", "dive"}) world.shared.wordList.Insert(-1, w);
        world.shared.wordList.Select(0);
    }
    void Read() {
        readTick = world.desktop.TickCount();
        world.screen.ReadGameState();
        world.desktop.ClearInputs();
    }
    // Moves the window and its page together, as a window manager does.
    void Move(int32_t dx, int32_t dy) {
        for (WindowHandle w : {browser, page}) world.desktop.Window(w)->rect = Shifted(world.desktop.Window(w)->rect, dx, dy);
    }
    // A window of another program on top, over the given window rectangle of the game.
    WindowHandle Cover(const Rect& windowRect) {
        Rect r;
        world.desktop.WindowRect(browser, r);
        return world.desktop.AddWindow(FakeWindow{"Notes", "Notes", Shifted(windowRect, r.left, r.top)});
    }
    size_t MouseRecords() const {
        size_t n = 0;
        for (const InputRecord& r : world.desktop.Inputs()) n += r.type == InputRecord::Type::Mouse;
        return n;
    }

    GameWorld world;
    WindowHandle browser = 0;
    WindowHandle page = 0;
    uint32_t readTick = 0;
};

TEST(ClickFence, EveryChangeSinceTheReadingRefusesTheStep) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"moved", [](Scene& s) { s.Move(7, 5); }},
        {"resized", [](Scene& s) { s.world.desktop.Window(s.browser)->rect.right += 40; }},
        {"covered over the board", [](Scene& s) { s.Cover(s.world.screen.Pictures().boardImageRect); }},
        // The tiles are free, but a word without its last click is worse than none.
        {"covered over the button that completes a word",
         [](Scene& s) { s.Cover(s.world.screen.regions[COMPLETE_WORD_REGION]); s.Cover(s.world.screen.regions[2]); }},
        {"another window in front",
         [](Scene& s) { s.world.desktop.SetForeground(s.world.desktop.AddWindow(FakeWindow{"Notes", "", {0, 0, 50, 50}})); }},
        {"minimised", [](Scene& s) { s.world.desktop.Window(s.browser)->minimised = true; }},
        {"closed", [](Scene& s) { s.world.desktop.RemoveWindow(s.browser); }},
        {"a bar cuts the page short", [](Scene& s) { s.world.desktop.Window(s.page)->rect.bottom -= 300; }},
        {"no page to be found", [](Scene& s) { s.world.desktop.RemoveWindow(s.page); }},
        {"the reading is too old", [](Scene& s) { s.world.desktop.SetTickCount(s.readTick + READ_MAX_AGE_MS); }},
        // The window, its place and the focus stay; only what the page shows changes.
        {"another tab in front", [](Scene& s) { s.world.desktop.Window(s.browser)->picture.Fill(0x00FFFFFF); }},
        // A browser names the new tab at once and may show the old page's picture a while.
        {"another tab in front, not drawn yet",
         [](Scene& s) { s.world.desktop.Window(s.browser)->title = "New Tab - Browser"; }},
        {"another window is the game now", [](Scene& s) { s.world.screen.gameWindow = s.world.AddBrowser(BrowserPlan{"board"}); }},
    };
    const ActionList steps[] = {{PLAY_SELECTED_WORD}, {2}};
    for (const ActionList& actions : steps) {
        Scene unchanged;
        const PlayOutcome outcome = unchanged.world.screen.PlayActions(actions);
        ASSERT_EQ(outcome.words.size() + outcome.elements.size(), 1u) << "unchanged, the step clicks";
    }
    for (const Case& c : cases) {
        for (const ActionList& actions : steps) {
            SCOPED_TRACE(c.what + std::string(actions[0] == 2 ? ", a button" : ", a word"));
            Scene s;
            c.change(s);
            const PlayOutcome outcome = s.world.screen.PlayActions(actions);
            EXPECT_EQ(s.MouseRecords(), 0u);
            EXPECT_TRUE(outcome.words.empty() && outcome.elements.empty());
            EXPECT_EQ(s.world.shared.wordList.Selection(), 0) << "the word is still to be played";
        }
    }
}

TEST(ClickFence, ARefusalHoldsUntilTheGameIsReadAgain) {
    Scene s;
    const WindowHandle cover = s.Cover(s.world.screen.Pictures().boardImageRect);
    s.world.screen.PlayActions({PLAY_SELECTED_WORD});
    s.world.desktop.RemoveWindow(cover);
    s.world.screen.PlayActions({PLAY_SELECTED_WORD});
    EXPECT_EQ(s.MouseRecords(), 0u) << "nothing from the reading that saw the game covered";
    s.Read();
    EXPECT_EQ(s.world.screen.PlayActions({PLAY_SELECTED_WORD}).words, std::vector<std::string>{"avid"});
}

// The window moves during the pause between two actions: the second one clicks where the
// game is now, from a fresh reading, or not at all.
TEST(ClickFence, ThePauseBetweenActionsEndsInAFreshReading) {
    Scene s;
    s.world.desktop.SetMessagePumpHook([&] {
        if (s.world.desktop.Window(s.browser)->rect.left == 100) s.Move(30, 0);
    });
    s.world.screen.PlayActions({2, 5});
    const std::vector<Point> clicks = s.world.ClickPoints(s.browser);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(Inside(clicks[0], Shifted(s.world.screen.regions[2], -30, 0)));
    EXPECT_TRUE(Inside(clicks[1], s.world.screen.regions[5]));
}

TEST(ClickFence, ASlowDisplayServerCannotGetAStaleBoardPlayed) {
    struct Case {
        const char* what;
        uint32_t captureMs, inputMs;
        size_t presses;  // of the word's five
    };
    const Case cases[] = {
        {"a quick server", 0, 0, 5},
        // Every press looks at the page first, and each look ages the reading.
        {"a capture takes 200 ms", 200, 0, 3},
        {"a capture takes 500 ms", 500, 0, 0},
        {"a capture takes longer than a reading may be old", READ_MAX_AGE_MS + 1, 0, 0},
        // Clicks that take the server a long time: the word stops where the reading grows too old.
        {"each input record takes 100 ms", 0, 100, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        s.world.desktop.SetCaptureDelay(c.captureMs);
        s.world.desktop.SetInputDelay(c.inputMs);
        s.Read();
        s.world.screen.PlayActions({PLAY_SELECTED_WORD});
        const std::vector<uint32_t> ticks = s.world.PressTicks();
        EXPECT_EQ(ticks.size(), c.presses);
        // A press lands after the server has taken the move and the press itself.
        for (uint32_t t : ticks) EXPECT_LE(t - s.readTick, c.captureMs + READ_MAX_AGE_MS + 2 * c.inputMs);
    }
}

// Nothing about the window changes when the user opens another tab in the middle of a word:
// the presses left of it would land on that tab. A page that counts in its title is no tab
// switch.
TEST(ClickFence, ATabSwitchedInTheMiddleOfAWordGetsNoMorePresses) {
    struct Case {
        const char* what;
        std::function<void(Scene&, int)> afterPress;
        int presses;  // of the word's five
    };
    auto browser = [](Scene& s) -> FakeWindow& { return *s.world.desktop.Window(s.browser); };
    const Case cases[] = {
        {"the page counts presses in its title",
         [&](Scene& s, int n) { browser(s).title = "Practice | presses=" + std::to_string(n) + " - Browser"; }, 5},
        {"another tab drawn", [&](Scene& s, int n) { if (n == 2) browser(s).picture.Fill(0x00FFFFFF); }, 2},
        {"another tab named, the old page still shown",
         [&](Scene& s, int n) { if (n == 2) browser(s).title = "New Tab - Browser"; }, 2},
        // Nothing shows yet: the browser has not acted on the shortcut.
        {"Control held", [](Scene& s, int n) { if (n == 2) s.world.desktop.SetKeyDown(VirtualKey::Control, true); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrowserPlan plan;
        plan.title = "Practice | presses=0 - Browser";
        Scene s(plan);
        int presses = 0;
        s.world.desktop.OnClick([&](const FakeClick& click) {
            if (click.down) c.afterPress(s, ++presses);
        });
        const PlayOutcome outcome = s.world.screen.PlayActions({PLAY_SELECTED_WORD});
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(outcome.words.size(), c.presses == 5 ? 1u : 0u);
    }
}

// ---- property: random windows, z-orders, boards, lists and changes; no click off the page

struct RandomWorld {
    explicit RandomWorld(unsigned seed) : random(seed) {}

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool Chance(int percent) { return Pick(0, 99) < percent; }

    Rect RandomRect() {
        const int32_t x = Pick(-200, 1800), y = Pick(-100, 1000);
        return {x, y, x + Pick(20, 900), y + Pick(20, 700)};
    }
    void AddWindows(int most) {
        for (int n = Pick(0, most); n > 0; --n) world.desktop.AddWindow(FakeWindow{"Notes", "", RandomRect()});
    }
    void Build() {
        AddWindows(2);
        BrowserPlan plan;
        plan.shot = "board";
        const Point frames[] = {test::OPENBOX_PAGE, test::NO_FRAME, test::WIDE_FRAME};
        plan.page = frames[Pick(0, 2)];
        // Mostly the page the program sizes, on the screen; some larger, some cut by their
        // size or the screen's edge.
        const int size = Pick(0, 99);
        plan.pageWidth = size < 70 ? test::PAGE_W : size < 85 ? Pick(849, 1000) : Pick(500, 847);
        plan.pageHeight = size < 70 ? test::PAGE_H : size < 85 ? Pick(601, 800) : Pick(450, 599);
        const int32_t width = plan.pageWidth + 2 * plan.page.x, height = plan.pageHeight + plan.page.y + plan.page.x;
        plan.at = Chance(20) ? Point{Pick(-300, 1800), Pick(-150, 1000)}
                             : Point{Pick(0, std::max(0, 1920 - width)), Pick(0, std::max(0, 1080 - height))};
        if (Chance(30)) plan.className = "MozillaWindowClass";
        browser = world.AddBrowser(plan);
        page = world.desktop.Children(browser).at(0);
        if (Chance(30)) world.desktop.BringToTop(world.desktop.AddWindow(FakeWindow{"Notes", "", RandomRect()}));
    }
    // A board of random letters and words along random paths of it, with some that are not on it.
    void RandomBoardAndList() {
        std::string board(BOARD_CELLS, '.');
        for (char& c : board) c = Chance(10) ? EMPTY_CELL : char('a' + Pick(0, 15));
        world.shared.currentBoard = board;
        world.shared.wordList.Clear();
        for (int n = Pick(0, 5); n > 0; --n) {
            std::string word;
            std::vector<bool> used(BOARD_CELLS, false);
            for (int cell = Pick(0, BOARD_CELLS - 1), length = Pick(2, 7); length > 0 && board[size_t(cell)] != EMPTY_CELL && !used[size_t(cell)];
                 --length) {
                used[size_t(cell)] = true;
                word += board[size_t(cell)];
                const CellNeighbours& next = Neighbours(cell);
                cell = next.cells[size_t(Pick(0, next.count - 1))];
            }
            if (Chance(15)) word = "zzz";
            if (!word.empty()) world.shared.wordList.Insert(-1, word);
        }
        const int count = world.shared.wordList.Count();
        world.shared.wordList.Select(count > 0 && !Chance(10) ? Pick(0, count - 1) : -1);
    }
    // What can happen between the reading and the clicks, or during a pause between actions.
    void Disturb() {
        FakeDesktop& d = world.desktop;
        if (Chance(15)) {
            const int32_t dx = Pick(-40, 40), dy = Pick(-40, 40);
            for (WindowHandle w : {browser, page}) {
                if (FakeWindow* f = d.Window(w)) f->rect = Shifted(f->rect, dx, dy);
            }
        }
        if (Chance(10) && d.Window(browser)) d.Window(browser)->rect.right += Pick(-50, 50);
        if (Chance(15)) AddWindows(1);
        if (Chance(10)) d.SetForeground(d.TopLevelWindows().at(size_t(Pick(0, int(d.TopLevelWindows().size()) - 1))));
        if (Chance(5) && d.Window(browser)) d.Window(browser)->minimised = true;
        if (Chance(10) && d.Window(page)) d.Window(page)->rect.bottom -= Pick(0, 300);
        if (Chance(10)) d.SetTickCount(d.TickCount() + uint32_t(Pick(0, 1500)));
    }
    ActionList RandomActions() {
        ActionList actions;
        for (int n = Pick(1, 3); n > 0; --n) actions.push_back(Chance(50) ? PLAY_SELECTED_WORD : Pick(0, 20));
        return actions;
    }

    std::mt19937 random;
    GameWorld world;
    WindowHandle browser = 0;
    WindowHandle page = 0;
};

TEST(ClickFence, NoMixOfWindowsBoardsAndListsGetsAClickOffTheGamePage) {
    int clicks = 0;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomWorld r(seed);
        r.Build();
        FakeDesktop& d = r.world.desktop;
        d.OnClick([&](const FakeClick& c) {
            if (!c.down) return;
            ++clicks;
            const FakeWindow* page = d.Window(r.page);
            EXPECT_EQ(TopLevelAncestor(d, c.window), r.browser) << "a click on another window";
            EXPECT_TRUE(page && Inside(c.screen, page->rect)) << "a click off the page at " << c.screen.x << "," << c.screen.y;
        });
        r.world.settings.AlwaysPlayAgain = r.Chance(70);
        r.world.shared.playHintMode = r.Chance(20);
        r.world.shared.autoPlay = true;
        for (int step = 0; step < 6; ++step) {
            if (!r.world.LocateWithin(4)) break;
            r.world.screen.ReadGameState();
            r.RandomBoardAndList();
            if (r.Chance(20)) r.world.engine.searchResult = FOUND_WORDS;
            if (r.Chance(50)) r.Disturb();
            d.SetMessagePumpHook([&] {
                if (r.Chance(2)) r.Disturb();
            });
            r.world.screen.PlayActions(r.RandomActions());
            d.SetMessagePumpHook({});
        }
    }
    EXPECT_GT(clicks, 100) << "the worlds must give the fence clicks to pass as well as to refuse";
}

}  // namespace
}  // namespace pz
