#include "input/mouse_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/fake/fake_desktop.h"

namespace pz {
namespace {

using ::testing::ElementsAre;

class MouseInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Outer rectangle at (200, 100); the frame size plays no part in window coordinates.
        window = desktop.AddWindow(FakeWindow{"Chrome_WidgetWin_1", "game", {200, 100, 1000, 700}});
        desktop.SetCursor({5, 7});
    }

    std::vector<uint32_t> MouseFlags() const {
        std::vector<uint32_t> flags;
        for (const auto& r : desktop.Inputs()) flags.push_back(r.mi.flags);
        return flags;
    }

    // The clicks' offsets and hold times within a rectangle of 6 x 6 pixels, n clicks.
    std::vector<Point> ClickPoints(RandomSource& source, int n) {
        std::vector<Point> points;
        for (int i = 0; i < n; ++i) {
            ClickInRect(desktop, source, window, {97, 197, 103, 203}, MOUSE_LEFT, false, 0, 0, 0);
            points.push_back(desktop.CursorPos());
        }
        return points;
    }

    FakeDesktop desktop{1920, 1080};
    RandomSource random{42};
    WindowHandle window = 0;
};

TEST_F(MouseInputTest, MoveCursorToNormalisesToTheLastPixel) {
    struct Case {
        int32_t x, y, dx, dy;
    };
    for (Case c : {Case{0, 0, 0, 0}, Case{1919, 1079, 65535, 65535}, Case{960, 540, 32784, 32797}}) {
        desktop.ClearInputs();
        MoveCursorTo(desktop, c.x, c.y);
        ASSERT_EQ(desktop.Inputs().size(), 1u);
        const MouseInput& mi = desktop.Inputs()[0].mi;
        EXPECT_EQ(mi.flags, 0x8001u);
        EXPECT_EQ(mi.dx, c.dx) << c.x;
        EXPECT_EQ(mi.dy, c.dy) << c.y;
        EXPECT_EQ(desktop.CursorPos(), (Point{c.x, c.y}));
    }
}

TEST_F(MouseInputTest, ClickAtPressesAtTheOuterRectanglePointAndPutsThePointerBack) {
    std::vector<FakeClick> clicks;
    desktop.OnClick([&](const FakeClick& c) { clicks.push_back(c); });
    ASSERT_TRUE(ClickAt(desktop, random, window, 50, 60, MOUSE_LEFT, true, 10, 3, 8));
    EXPECT_THAT(MouseFlags(), ElementsAre(0x8001u, uint32_t(MouseFlag::LeftDown), uint32_t(MouseFlag::LeftUp), 0x8001u));
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].screen, (Point{250, 160}));
    EXPECT_EQ(clicks[0].window, window);
    EXPECT_TRUE(clicks[0].down);
    EXPECT_FALSE(clicks[1].down);
    // Press and release carry no coordinates: they happen where the pointer is.
    EXPECT_EQ(desktop.Inputs()[1].mi.dx, 0);
    EXPECT_EQ(desktop.CursorPos(), (Point{5, 7}));
    // settle 3 + hold 8..15 + restore 10
    EXPECT_GE(desktop.SleptMs(), 21u);
    EXPECT_LE(desktop.SleptMs(), 28u);
}

// A window manager that focuses on a click holds the pointer at the press until it has seen
// it; meanwhile the pointer reads the clicked point. A second click read its home there,
// went out behind the queued moves, and a page got it elsewhere or not at all.
class HeldPointerDesktop : public FakeDesktop {
public:
    using FakeDesktop::FakeDesktop;
    Point CursorPos() override { return TickCount() - pressTick < holdMs ? pressedAt : FakeDesktop::CursorPos(); }

    uint32_t holdMs = 0;
    uint32_t pressTick = 0;
    Point pressedAt;
};

TEST(MouseInputHeld, AClickWaitsUntilTheWindowManagerLetsThePointerGo) {
    const struct {
        uint32_t holdMs;
        uint32_t pressGapAtLeast, pressGapAtMost;  // between the two presses
    } cases[] = {{40, 40, 80}, {100000, 250, 290}};  // a window manager that never lets go
    for (const auto& c : cases) {
        HeldPointerDesktop desktop{1920, 1080};
        const WindowHandle window = desktop.AddWindow(FakeWindow{"Chrome_WidgetWin_1", "game", {200, 100, 1000, 700}});
        desktop.SetCursor({5, 7});
        desktop.holdMs = c.holdMs;
        desktop.pressTick = desktop.TickCount() - c.holdMs;
        std::vector<uint32_t> presses;
        desktop.OnClick([&](const FakeClick& click) {
            if (!click.down) return;
            presses.push_back(desktop.TickCount());
            desktop.pressTick = desktop.TickCount();
            desktop.pressedAt = click.screen;
        });
        RandomSource random{42};
        ASSERT_TRUE(ClickAt(desktop, random, window, 50, 60, MOUSE_LEFT, true, 10, 0, 8));
        ASSERT_TRUE(ClickAt(desktop, random, window, 90, 60, MOUSE_LEFT, true, 10, 0, 8));
        ASSERT_EQ(presses.size(), 2u);
        EXPECT_GE(presses[1] - presses[0], c.pressGapAtLeast) << c.holdMs;
        EXPECT_LE(presses[1] - presses[0], c.pressGapAtMost) << c.holdMs;
        if (c.holdMs < 250) {
            EXPECT_EQ(desktop.FakeDesktop::CursorPos(), (Point{5, 7}));
        }
    }
}

// Another program maps a window over the game at its first chance after the click's last
// check, while the other programs are not held: the press never meets it, and the hold never
// outlasts the click.
class CoveringDesktop : public FakeDesktop {
public:
    using FakeDesktop::FakeDesktop;
    void HoldOtherPrograms(bool hold) override {
        Act();
        held = hold;
    }
    uint64_t StackAt(Point p) override {
        Act();
        return WindowFromPoint(p);
    }
    void SendInput(const InputRecord& record) override {
        Act();
        FakeDesktop::SendInput(record);
    }
    void Act() {
        if (coverDue && !held) {
            AddWindow(FakeWindow{"Cover", "cover", {0, 0, 1920, 1080}});
            coverDue = false;
        }
    }
    bool held = false;
    bool coverDue = false;
};

TEST(MouseInputHold, NoWindowComesBetweenTheLastCheckAndThePress) {
    const struct {
        bool checkPasses, coverComes;
        bool pressed;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        CoveringDesktop desktop{1920, 1080};
        const WindowHandle window = desktop.AddWindow(FakeWindow{"Chrome_WidgetWin_1", "game", {200, 100, 1000, 700}});
        std::vector<WindowHandle> pressedOn;
        desktop.OnClick([&](const FakeClick& click) {
            if (click.down) pressedOn.push_back(click.window);
        });
        RandomSource random{42};
        const auto lastCheck = [&] {
            const bool passes = c.checkPasses && desktop.WindowFromPoint({250, 160}) == window;
            desktop.coverDue = c.coverComes;
            return passes;
        };
        EXPECT_EQ(ClickAt(desktop, random, window, 50, 60, MOUSE_LEFT, true, 10, 0, 8, lastCheck), c.pressed);
        EXPECT_FALSE(desktop.held);
        EXPECT_EQ(pressedOn, c.pressed ? std::vector<WindowHandle>{window} : std::vector<WindowHandle>{});
    }
}

TEST_F(MouseInputTest, ClickAtWithoutRestoreLeavesThePointerOnTheTarget) {
    ASSERT_TRUE(ClickAt(desktop, random, window, 50, 60, MOUSE_LEFT, false, 10, 0, 8));
    EXPECT_EQ(desktop.Inputs().size(), 3u);
    EXPECT_EQ(desktop.CursorPos(), (Point{250, 160}));
}

TEST_F(MouseInputTest, ButtonsMapThroughTheSwapSetting) {
    struct Case {
        int button;
        bool swapped;
        MouseFlag down, up;
    };
    const Case cases[] = {
        {MOUSE_LEFT, false, MouseFlag::LeftDown, MouseFlag::LeftUp},
        {MOUSE_RIGHT, false, MouseFlag::RightDown, MouseFlag::RightUp},
        {MOUSE_MIDDLE, false, MouseFlag::MiddleDown, MouseFlag::MiddleUp},
        {MOUSE_LEFT, true, MouseFlag::RightDown, MouseFlag::RightUp},
        {MOUSE_RIGHT, true, MouseFlag::LeftDown, MouseFlag::LeftUp},
        {MOUSE_MIDDLE, true, MouseFlag::MiddleDown, MouseFlag::MiddleUp},
        // Unknown codes count as "anything else": right, or left once swapped.
        {7, false, MouseFlag::RightDown, MouseFlag::RightUp},
        {7, true, MouseFlag::LeftDown, MouseFlag::LeftUp},
    };
    for (const Case& c : cases) {
        desktop.ClearInputs();
        desktop.SetButtonsSwapped(c.swapped);
        ASSERT_TRUE(ClickAt(desktop, random, window, 1, 1, c.button, false, 0, 0, 0));
        EXPECT_THAT(MouseFlags(), ElementsAre(0x8001u, uint32_t(c.down), uint32_t(c.up)))
            << "button " << c.button << " swapped " << c.swapped;
    }
}

TEST_F(MouseInputTest, AVanishedWindowGetsNoInputAtAll) {
    desktop.RemoveWindow(window);
    EXPECT_FALSE(ClickAt(desktop, random, window, 50, 60, MOUSE_LEFT, true, 10, 0, 8));
    EXPECT_FALSE(ClickInRect(desktop, random, window, {0, 0, 10, 10}, MOUSE_LEFT, true, 10, 0, 8));
    EXPECT_TRUE(desktop.Inputs().empty());
    EXPECT_EQ(desktop.CursorPos(), (Point{5, 7}));
}

TEST_F(MouseInputTest, ClickInRectStaysInsideTheHalfOpenRectangle) {
    std::set<std::pair<int32_t, int32_t>> seen;
    for (int i = 0; i < 2000; ++i) {
        desktop.ClearInputs();
        ASSERT_TRUE(ClickInRect(desktop, random, window, {97, 197, 103, 203}, MOUSE_LEFT, false, 0, 0, 0));
        Point p = desktop.CursorPos();
        seen.insert({p.x - 200, p.y - 100});
    }
    EXPECT_EQ(seen.size(), 36u);
    EXPECT_EQ(*seen.begin(), std::make_pair(97, 197));
    EXPECT_EQ(*seen.rbegin(), std::make_pair(102, 202));
}

// One source for the whole session: clicks in a row keep drawing, where reseeding from the
// clock at every step made two steps in one second click the same points.
TEST_F(MouseInputTest, ClicksInARowDrawFreshOffsetsAndASeededSourceRepeatsThem) {
    RandomSource first{7};
    const std::vector<Point> a = ClickPoints(first, 8), b = ClickPoints(first, 8);
    EXPECT_NE(a, b);
    RandomSource again{7};
    EXPECT_EQ(ClickPoints(again, 8), a);
    EXPECT_EQ(ClickPoints(again, 8), b);
}

TEST_F(MouseInputTest, HoldTimesVaryFromClickToClick) {
    std::set<uint64_t> holds;
    for (int i = 0; i < 64; ++i) {
        const uint64_t before = desktop.SleptMs();
        ASSERT_TRUE(ClickAt(desktop, random, window, 1, 1, MOUSE_LEFT, false, 0, 0, 8));
        holds.insert(desktop.SleptMs() - before);
    }
    EXPECT_GT(holds.size(), 1u);
    EXPECT_GE(*holds.begin(), 8u);
    EXPECT_LE(*holds.rbegin(), 15u);
}

TEST_F(MouseInputTest, PrimaryButtonIsTheLogicalLeftOne) {
    desktop.SetKeyDown(VirtualKey::LeftButton, true);
    EXPECT_TRUE(IsPrimaryButtonDown(desktop));
    desktop.SetButtonsSwapped(true);
    EXPECT_FALSE(IsPrimaryButtonDown(desktop));
    desktop.SetKeyDown(VirtualKey::RightButton, true);
    EXPECT_TRUE(IsPrimaryButtonDown(desktop));
}

TEST_F(MouseInputTest, WaitWithMessagesPumpsUntilTheTimeIsUpAcrossTheTickWrap) {
    int hookCalls = 0;
    desktop.SetMessagePumpHook([&] { ++hookCalls; });
    WaitWithMessages(desktop, 0);
    EXPECT_EQ(hookCalls, 0);

    desktop.SetTickCount(0xFFFFFFFDu);
    WaitWithMessages(desktop, 5);
    EXPECT_EQ(hookCalls, 5);
    EXPECT_EQ(desktop.TickCount(), 2u);
}

}  // namespace
}  // namespace pz
