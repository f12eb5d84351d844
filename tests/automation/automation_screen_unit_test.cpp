// The automation with the real game screen and word engine, on practice shots shown in a
// browser window of the fake desktop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/automation/automation_doubles.h"

namespace pz::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class AutomationOnPractice : public ::testing::Test {
protected:
    AutomationOnPractice() {
        // Two words that can be traced on the practice board of seed 7, and one that cannot.
        world.settings.Dictionary = dir.Write("words.dat", "audit\r\ndivot\r\nzebra\r\n");
        world.desktop.SetTickCount(100000);
        automation.Start();
    }
    ~AutomationOnPractice() override { engine.WaitIdle(); }

    // Monitor ticks, each followed by the worker's end, until done() holds.
    template <class Done>
    bool MonitorUntil(Done done, int ticks = 12) {
        for (int i = 0; i < ticks; ++i) {
            automation.OnTimer(TIMER_MONITOR);
            engine.WaitIdle();
            world.desktop.SetTickCount(world.desktop.TickCount() + 500);
            if (done()) return true;
        }
        return false;
    }
    bool Monitoring() { return view.panes[0] == "Monitoring game..." && screen.IsGameLocated(); }
    std::vector<InputRecord> Presses() {
        std::vector<InputRecord> presses;
        for (const InputRecord& r : world.desktop.Inputs())
            if (r.type == InputRecord::Type::Mouse && (r.mi.flags & MouseFlag::LeftDown)) presses.push_back(r);
        return presses;
    }

    GameWorld world;  // the desktop and the session over it
    TempDir dir;
    Engine& engine = world.session.engine;
    GameScreen& screen = world.session.screen;
    RecordingTimers timers;
    RecordingView view;
    Automation automation{world.session, timers, view};
};

TEST_F(AutomationOnPractice, DesktopWithoutTheGameSaysSo) {
    world.desktop.AddWindow(FakeWindow("xterm", "user@host: ~", Rect{0, 0, 450, 400}));  // too small
    ASSERT_TRUE(MonitorUntil([&] { return engine.State().dictionaryLoaded.load(); }));
    automation.OnTimer(TIMER_MONITOR);
    EXPECT_EQ(view.panes[0], "Game Not Found");
    EXPECT_EQ(timers.Period(TIMER_MONITOR), 500u);

    // A large window may hold the game: it is searched, first while its zoom waits to be
    // reset, which happens once it is in front.
    world.desktop.SetForeground(world.desktop.AddWindow(FakeWindow("xterm", "user@host: ~", Rect{0, 0, 800, 500})));
    automation.OnTimer(TIMER_MONITOR);
    EXPECT_EQ(view.panes[0], "searching for game area");
    EXPECT_TRUE(MonitorUntil([&] { return view.panes[0] == "Searching for game area"; }, 20));
}

TEST_F(AutomationOnPractice, BoardIsReadSearchedAndMarked) {
    world.AddBrowser(BrowserPlan{"board"});
    ASSERT_TRUE(MonitorUntil([&] { return Monitoring() && !view.marks.empty() && view.marks.back() == ActionList{21}; }))
        << view.panes[0];
    EXPECT_EQ(world.shared.currentBoard, "evutnrisuiadtinotovigaaaosdefslcklfmeanreepnrrwuconaafoa");
    EXPECT_THAT(world.shared.wordList.Entries(), UnorderedElementsAre("audit", "divot"));
    // The selection made by the search is traced for the board display.
    ASSERT_TRUE(MonitorUntil([&] { return !world.shared.tracedPath.empty(); }, 2));
    EXPECT_EQ(world.shared.tracedPath.size(), 5u);
    EXPECT_EQ(view.gameStates.back(), BlankGameState);
    EXPECT_GT(view.listChanges, 0);
}

TEST_F(AutomationOnPractice, AutoPlayTracesAndClicksTheWord) {
    world.AddBrowser(BrowserPlan{"board"});
    ASSERT_TRUE(MonitorUntil([&] { return Monitoring() && !world.shared.wordList.Entries().empty(); }));
    automation.OnAutoPlay();
    ASSERT_TRUE(world.shared.autoPlay);
    world.desktop.ClearInputs();
    for (int tick = 0; tick < 4 && Presses().empty(); ++tick) {
        automation.OnTimer(TIMER_AUTOPLAY);
        engine.WaitIdle();
        if (timers.Armed(TIMER_PLAY_WAIT)) automation.OnTimer(TIMER_PLAY_WAIT);
    }
    // Five tiles and the button below the board.
    EXPECT_EQ(Presses().size(), 6u);
    EXPECT_TRUE(world.shared.autoPlay);
    EXPECT_TRUE(timers.Armed(TIMER_AUTOPLAY));
}

TEST_F(AutomationOnPractice, ClosingTheGameWindowStopsAutoPlayAtTheNextTick) {
    const WindowHandle browser = world.AddBrowser(BrowserPlan{"board"});
    ASSERT_TRUE(MonitorUntil([&] { return Monitoring(); }));
    automation.OnAutoPlay();
    ASSERT_TRUE(world.shared.autoPlay);
    world.desktop.RemoveWindow(browser);
    automation.OnTimer(TIMER_AUTOPLAY);
    EXPECT_FALSE(world.shared.autoPlay);
    EXPECT_FALSE(timers.Armed(TIMER_AUTOPLAY));
    EXPECT_THAT(view.autoPlayFaces, ElementsAre(true, false));
    automation.OnTimer(TIMER_MONITOR);
    EXPECT_EQ(view.panes[0], "Game Not Found");
}

TEST_F(AutomationOnPractice, EndScreenIsCountedAfterTheBoard) {
    const WindowHandle browser = world.AddBrowser(BrowserPlan{"board"});
    ASSERT_TRUE(MonitorUntil([&] { return Monitoring(); }));
    world.ShowShot(browser, "end1");
    ASSERT_TRUE(MonitorUntil([&] { return automation.GamesPlayed() == 1; }));
    EXPECT_EQ(view.panes[2], "Games: 1");
    EXPECT_EQ(automation.GameState()[END_SCREEN], 'X');
    MonitorUntil([] { return false; }, 3);
    EXPECT_EQ(automation.GamesPlayed(), 1);
}

}  // namespace
}  // namespace pz::test
