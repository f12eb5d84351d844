// What takes auto-play away from the user and gives it back: the mouse-hold stop, the
// keyboard stop, keeping the game in front with its one grace, and a desktop that stops
// showing the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/automation/automation_doubles.h"

namespace pz::test {
namespace {

// ---- mouse-hold stop

struct HoldStep {
    uint32_t advance;
    Point cursor;
    bool held;
};

struct HoldCase {
    const char* name;
    bool swapped;
    std::vector<HoldStep> steps;
    int stopsAt;  // index of the tick that stops auto-play, -1 for none
};
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

constexpr Point P{500, 500};
constexpr Point ON_AUTOPLAY{650, 610};

const HoldCase HOLD_CASES[] = {
    {"StillForThreeSeconds", false, {{0, P, true}, {1500, P, true}, {1500, P, true}}, 2},
    {"JustUnderThreeSeconds", false, {{0, P, true}, {2999, P, true}}, -1},
    {"MovingMoreThan15PixelsRestarts", false,
     {{0, P, true}, {2000, {516, 500}, true}, {2000, {516, 500}, true}, {1000, {516, 500}, true}}, 3},
    {"Moving15PixelsCountsAsStill", false, {{0, P, true}, {1500, {509, 512}, true}, {1500, P, true}}, 2},
    {"ReleasingRestarts", false, {{0, P, true}, {2000, P, false}, {2000, P, true}, {2000, P, true}}, 3},
    {"OverTheAutoPlayButton", false, {{0, ON_AUTOPLAY, true}, {3000, ON_AUTOPLAY, true}, {3000, ON_AUTOPLAY, true}}, -1},
    {"NotHeld", false, {{0, P, false}, {5000, P, false}}, -1},
    {"SwappedButtonsHoldTheRightOne", true, {{0, P, true}, {3000, P, true}}, 1},
};

class MouseHoldStop : public AutomationTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(MouseHoldStop, HoldingStillForThreeSecondsStopsAutoPlay) {
    const HoldCase& c = GetParam();
    PrimeEngine();
    StartAutoPlay();
    desktop.SetButtonsSwapped(c.swapped);
    const VirtualKey primary = c.swapped ? VirtualKey::RightButton : VirtualKey::LeftButton;
    int stoppedAt = -1;
    for (size_t i = 0; i < c.steps.size() && stoppedAt < 0; ++i) {
        Advance(c.steps[i].advance);
        desktop.SetCursor(c.steps[i].cursor);
        desktop.SetKeyDown(primary, c.steps[i].held);
        Fire(TIMER_AUTOPLAY);
        if (!shared.autoPlay) stoppedAt = static_cast<int>(i);
    }
    EXPECT_EQ(stoppedAt, c.stopsAt);
    EXPECT_EQ(timers.Armed(TIMER_AUTOPLAY), c.stopsAt < 0);
}

INSTANTIATE_TEST_SUITE_P(Automation, MouseHoldStop, ::testing::ValuesIn(HOLD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- keyboard stop

struct KeyStep {
    bool pause;
    bool escape;
};

struct KeyCase {
    const char* name;
    std::vector<KeyStep> steps;  // one per 50 ms
    int stopsAt;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

std::vector<KeyStep> Repeat(KeyStep step, int n) { return std::vector<KeyStep>(n, step); }
std::vector<KeyStep> Join(std::vector<KeyStep> a, const std::vector<KeyStep>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
constexpr KeyStep NONE{false, false};
constexpr KeyStep PAUSE{true, false};
constexpr KeyStep ESCAPE{false, true};

const KeyCase KEY_CASES[] = {
    {"PausePressed", {NONE, PAUSE}, 1},
    {"EscapeHeldOneSecond", Repeat(ESCAPE, 22), 20},
    {"EscapeHeldJustUnderASecond", Join(Repeat(ESCAPE, 20), {NONE}), -1},
    {"EscapeTappedTwice", Join(Join(Repeat(ESCAPE, 12), {NONE}), Repeat(ESCAPE, 12)), -1},
    {"NoKey", Repeat(NONE, 20), -1},
};

class KeyboardStop : public AutomationTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardStop, PauseOrEscapeHeldOneSecondStopsAutoPlay) {
    const KeyCase& c = GetParam();
    StartAutoPlay();
    int stoppedAt = -1;
    for (size_t i = 0; i < c.steps.size() && stoppedAt < 0; ++i) {
        Advance(50);
        desktop.SetKeyDown(VirtualKey::Pause, c.steps[i].pause);
        desktop.SetKeyDown(VirtualKey::Escape, c.steps[i].escape);
        Fire(TIMER_KEY_STOP);
        if (!shared.autoPlay) stoppedAt = static_cast<int>(i);
    }
    EXPECT_EQ(stoppedAt, c.stopsAt);
    EXPECT_EQ(timers.Period(TIMER_KEY_STOP), c.stopsAt < 0 ? 50u : 0u);
    EXPECT_EQ(timers.Armed(TIMER_AUTOPLAY), c.stopsAt < 0);
}

INSTANTIATE_TEST_SUITE_P(Automation, KeyboardStop, ::testing::ValuesIn(KEY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutomationTest, EscapeHeldFromBeforeAStartCountsFromTheStart) {
    desktop.SetKeyDown(VirtualKey::Escape, true);
    StartAutoPlay();
    Advance(100);
    Fire(TIMER_KEY_STOP);
    automation.OnAutoPlay();
    Advance(5000);
    StartAutoPlay();  // Escape still held: a new second begins
    Advance(100);
    Fire(TIMER_KEY_STOP);
    EXPECT_TRUE(shared.autoPlay);
    Advance(1000);
    Fire(TIMER_KEY_STOP);
    EXPECT_FALSE(shared.autoPlay);
}

// ---- keeping the game in front

struct ForegroundStep {
    bool inFront;
    bool held;
    uint32_t period;  // the timer's next period
    int brought;      // BringGameToFront calls so far
};

struct ForegroundCase {
    const char* name;
    std::vector<ForegroundStep> steps;
};
void PrintTo(const ForegroundCase& c, std::ostream* os) { *os << c.name; }

const ForegroundCase FOREGROUND_CASES[] = {
    {"InFront", {{true, false, 500, 0}, {true, false, 500, 0}}},
    {"HeldButtonWaits", {{false, true, 500, 0}, {false, true, 500, 0}}},
    {"GraceThenBack", {{false, false, 3000, 0}, {false, false, 500, 1}}},
    {"GraceIsNotRenewedByTheUserComingBack",
     {{false, false, 3000, 0}, {true, false, 500, 0}, {false, false, 500, 1}}},
    {"GraceRenewedAfterBringingItBack",
     {{false, false, 3000, 0}, {false, false, 500, 1}, {false, false, 3000, 1}, {false, false, 500, 2}}},
};

class ForegroundKeeping : public AutomationTest, public ::testing::WithParamInterface<ForegroundCase> {};

TEST_P(ForegroundKeeping, OneGraceBeforeTheGameIsBroughtBack) {
    StartAutoPlay();
    ASSERT_EQ(screen.broughtToFront, 0);
    for (const ForegroundStep& s : GetParam().steps) {
        screen.foreground = s.inFront;
        desktop.SetKeyDown(VirtualKey::LeftButton, s.held);
        Fire(TIMER_FOREGROUND);
        EXPECT_EQ(timers.Period(TIMER_FOREGROUND), s.period);
        EXPECT_EQ(screen.broughtToFront, s.brought);
    }
}

INSTANTIATE_TEST_SUITE_P(Automation, ForegroundKeeping, ::testing::ValuesIn(FOREGROUND_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A window manager starting takes every window back: for a moment no game window is found,
// though it is neither closed nor minimised. Play waits; a game really gone stops it.
TEST_F(AutomationTest, AGameWindowHiddenForAMomentKeepsAutoPlayOn) {
    PrimeEngine();
    StartAutoPlay();
    screen.located = screen.locatable = screen.window = false;
    screen.gone = false;
    Fire(TIMER_AUTOPLAY);
    EXPECT_TRUE(shared.autoPlay);
    screen.gone = true;
    Fire(TIMER_AUTOPLAY);
    EXPECT_FALSE(shared.autoPlay);
}

// ---- a desktop that stops showing the screen (a screen-sharing consent revoked)

TEST_F(AutomationTest, ScreenTakenAwayStopsAutoPlayAndTheStatusSaysWhy) {
    PrimeEngine();
    StartAutoPlay();
    // The game and its window vanish with the picture.
    screen.located = screen.locatable = screen.window = false;
    desktop.SetAccessStatus("Screen sharing ended (revoked)");
    Fire(TIMER_AUTOPLAY);
    EXPECT_FALSE(shared.autoPlay);
    automation.OnTimer(TIMER_MONITOR);
    EXPECT_EQ(view.panes[0], "Screen sharing ended (revoked)");

    // Without a reason from the desktop, the usual words.
    desktop.SetAccessStatus("");
    automation.OnTimer(TIMER_MONITOR);
    EXPECT_NE(view.panes[0], "Screen sharing ended (revoked)");
}

}  // namespace
}  // namespace pz::test
