// The game screen and the automation on the Win32 backend, against our test program painting
// a practice screenshot: pinning, page sizing, the board read live, a traced word clicked on
// its cells, the keyboard and mouse-hold stops, and the faults of a real desktop (a window
// closed under our feet, one that will not come to front).
#include "tests/win32/test_app_fixture.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "automation/automation.h"
#include "engine/candidate.h"
#include "engine/honeycomb.h"
#include "platform/win32/win32_desktop_impl.h"
#include "screen/session.h"
#include "tests/automation/automation_doubles.h"

namespace pz {
namespace {

// The Win32 desktop, which can end the test program at its next capture: the game window
// then closes between its enumeration and its capture.
class ClosingDesktop : public win32::Win32Desktop {
public:
    bool CaptureScreen(const Rect& rect, Bitmap& out) override {
        if (closeAtCapture) {
            closeAtCapture->End();
            closeAtCapture = nullptr;
        }
        return Win32Desktop::CaptureScreen(rect, out);
    }
    test::TestApp* closeAtCapture = nullptr;
};

// A word of five letters or more from the word file beside the tests that lies on board.
std::string WordOnBoard(const std::string& board) {
    std::ifstream in(ProgramDir() + "dictionary.dat");
    for (std::string w; std::getline(in, w);) {
        if (!w.empty() && w.back() == '\r') w.pop_back();
        if (w.size() < 5 || w.find('q') != std::string::npos) continue;
        for (int cell = 0; cell < BOARD_CELLS; ++cell)
            if (FindWordPath(board, w, cell, WildRule{})) return w;
    }
    return {};
}

class Win32GameScreen : public ::testing::Test {
protected:
    void SetUp() override { SetProcessDPIAware(); }
    void TearDown() override { session.engine.WaitIdle(); }

    // Reads the game as the monitor does until done() holds.
    bool Monitor(const std::function<bool()>& done, int readings = 20) {
        for (int i = 0; i < readings; ++i) {
            screen.ReadGameState();
            if (done()) return true;
            Sleep(100);
        }
        return false;
    }
    bool BoardRead() {
        return screen.CurrentScreenKind() == SCREEN_BOARD && shared.currentBoard.size() == size_t(BOARD_CELLS);
    }
    void ListWord(const std::string& word) {
        shared.wordList.Insert(-1, word);
        shared.wordList.Select(0);
    }

    ClosingDesktop desktop;
    Session session{desktop};
    GameScreen& screen = session.screen;
    SharedValues& shared = session.shared;
};

TEST_F(Win32GameScreen, ReadsThePaintedBoardAndClicksATracedWordOnItsCellsInOrder) {
    test::TestApp app(desktop, "Practice game");
    ASSERT_NE(app.Frame(), 0u);
    ASSERT_TRUE(Monitor([&] { return BoardRead(); })) << screen.CurrentScreenKind();
    EXPECT_EQ(screen.gameWindow, app.Frame());
    EXPECT_EQ(shared.currentBoard, test::SHOT_BOARD);
    EXPECT_EQ(shared.buzzWord, "hive");

    const std::string word = WordOnBoard(shared.currentBoard);
    ASSERT_FALSE(word.empty());
    ASSERT_GT(screen.TraceFromEveryCell(MakeCandidate(word)), 0) << word;
    const std::vector<int> path = shared.tracedPath;
    std::string spelled;
    for (int cell : path) spelled += shared.currentBoard[size_t(cell)];
    EXPECT_EQ(spelled, word);

    ListWord(word);
    shared.autoPlay = true;
    screen.BringGameToFront();
    ASSERT_TRUE(test::Wait([&] { return screen.IsGameInForeground(); }, 2000));
    const std::size_t before = app.Presses().size();  // the zoom reset's keys are no presses
    EXPECT_EQ(screen.PlayActions({PLAY_SELECTED_WORD}).words, std::vector<std::string>{word});
    // The tiles in the path's order, then the button that completes the word.
    Rect frame;
    ASSERT_TRUE(desktop.WindowRect(app.Frame(), frame));
    const Rect page = app.PageRect();
    std::vector<Point> expected;
    for (int cell : path) {
        const Point c = screen.Pictures().cellCentres[size_t(cell)];
        expected.push_back({c.x + frame.left - page.left, c.y + frame.top - page.top});
    }
    ASSERT_TRUE(test::Wait([&] { return app.Presses().size() >= before + path.size() + 1; }, 3000));
    std::vector<Point> presses = app.Presses();
    presses.erase(presses.begin(), presses.begin() + std::ptrdiff_t(before));
    ASSERT_EQ(presses.size(), path.size() + 1);
    EXPECT_EQ(std::vector<Point>(presses.begin(), presses.end() - 1), expected);
    const Rect& done = screen.regions[COMPLETE_WORD_REGION];
    const Point last{presses.back().x + page.left - frame.left, presses.back().y + page.top - frame.top};
    EXPECT_TRUE(last.x >= done.left && last.x < done.right && last.y >= done.top && last.y < done.bottom);
}

// The topmost browser is taken and pinned; covered by another it stays the game; minimised,
// it is let go once and the other is taken.
TEST_F(Win32GameScreen, PinsTheTopmostGameWindowUntilItIsMinimised) {
    test::TestApp lower(desktop, "Practice lower", "--at 20,20 --plain 0");
    test::TestApp upper(desktop, "Practice upper", "--at 60,50 --plain 0");
    ASSERT_NE(lower.Frame(), 0u);
    ASSERT_NE(upper.Frame(), 0u);
    ASSERT_TRUE(Monitor([&] { return screen.Discovery().pinnedWindow != 0; }));
    EXPECT_EQ(screen.Discovery().pinnedWindow, upper.Frame());

    ASSERT_TRUE(desktop.SetForegroundWindow(lower.Frame()));
    for (int i = 0; i < 6; ++i) {
        screen.LocateGame();
        EXPECT_EQ(screen.gameWindow, upper.Frame()) << i;
    }

    ShowWindow(upper.FrameHwnd(), SW_MINIMIZE);
    ASSERT_TRUE(test::Wait([&] { return desktop.IsMinimised(upper.Frame()); }, 2000));
    EXPECT_FALSE(screen.LocateGame());
    EXPECT_FALSE(screen.HasGameWindow());
    screen.LocateGame();
    EXPECT_EQ(screen.gameWindow, lower.Frame());
}

// A page 8 pixels short: first 843 wide and 600 high, then 848 x 600, as the game's pictures
// were taken.
TEST_F(Win32GameScreen, SizesThePageTo848By600) {
    test::TestApp app(desktop, "Practice game", "--page 848x592");
    ASSERT_NE(app.Frame(), 0u);
    std::vector<std::string> sizes;
    auto pageIs = [&](int32_t w, int32_t h) {
        const Rect r = app.PageRect();
        const std::string size = std::to_string(r.Width()) + "x" + std::to_string(r.Height());
        if (sizes.empty() || sizes.back() != size) sizes.push_back(size);
        return r.Width() == w && r.Height() == h;
    };
    ASSERT_TRUE(Monitor([&] { return pageIs(848, 600); }, 40)) << ::testing::PrintToString(sizes);
    EXPECT_EQ(sizes, (std::vector<std::string>{"848x592", "843x600", "848x600"}));
    EXPECT_TRUE(Monitor([&] { return BoardRead(); }));
}

// Held keys and a held button are read from the system's state, whichever window has the
// focus: Pause at once, Escape after a second, the button after three seconds held still.
TEST_F(Win32GameScreen, KeyboardAndMouseHoldStopAutoPlay) {
    test::TestApp app(desktop, "Practice game");
    ASSERT_NE(app.Frame(), 0u);
    test::RecordingTimers timers;
    test::RecordingView view;
    Automation automation(session, timers, view);
    automation.Start();
    struct Stop {
        const char* what;
        std::function<void(bool)> hold;
        int timer;
        uint32_t heldMs;
    };
    const Stop stops[] = {
        {"Pause", [&](bool down) { test::SendKey(desktop, uint16_t(VirtualKey::Pause), down); }, TIMER_KEY_STOP, 0},
        {"Escape", [&](bool down) { test::SendKey(desktop, uint16_t(VirtualKey::Escape), down); }, TIMER_KEY_STOP, 1100},
        {"button", [&](bool down) { test::SendButton(desktop, down); }, TIMER_AUTOPLAY, 3100},
    };
    for (const Stop& stop : stops) {
        ASSERT_TRUE(Monitor([&] { return screen.IsGameLocated(); })) << stop.what;
        automation.OnAutoPlay();
        ASSERT_TRUE(shared.autoPlay) << stop.what;
        // Wine takes the keys' state from the X server when a window takes the focus, which
        // forgets keys sent as input: the focus settles first.
        ASSERT_TRUE(test::Wait([&] { return screen.IsGameInForeground(); }, 2000)) << stop.what;
        Sleep(300);
        stop.hold(true);
        automation.OnTimer(stop.timer);
        if (stop.heldMs) {
            EXPECT_TRUE(shared.autoPlay) << stop.what << " stopped before it was held long enough";
            Sleep(stop.heldMs);
            automation.OnTimer(stop.timer);
        }
        EXPECT_FALSE(shared.autoPlay) << stop.what;
        stop.hold(false);
    }
}

// Closed after the window list was read and before its picture was taken: no game, and
// nothing is clicked where it was.
TEST_F(Win32GameScreen, AWindowClosedBeforeItsCaptureIsNoGameAndNothingIsClicked) {
    test::TestApp app(desktop, "Practice game");
    ASSERT_NE(app.Frame(), 0u);
    ASSERT_TRUE(Monitor([&] { return BoardRead(); }));
    ListWord(WordOnBoard(shared.currentBoard));
    shared.autoPlay = true;
    const std::size_t before = app.Presses().size();
    desktop.closeAtCapture = &app;
    EXPECT_FALSE(screen.LocateGame());
    EXPECT_FALSE(screen.HasGameWindow());
    EXPECT_TRUE(screen.PlayActions({PLAY_SELECTED_WORD}).words.empty());
    EXPECT_EQ(app.Presses().size(), before);
}

// A window that will not come to front is never clicked blind: the step is given up.
TEST_F(Win32GameScreen, AWindowThatRefusesTheForegroundIsNotClicked) {
    test::TestApp app(desktop, "Practice game", "--refuse");
    ASSERT_NE(app.Frame(), 0u);
    ASSERT_TRUE(Monitor([&] { return BoardRead(); }));
    ListWord(WordOnBoard(shared.currentBoard));
    shared.autoPlay = true;
    EXPECT_FALSE(desktop.SetForegroundWindow(app.Frame()));
    screen.BringGameToFront();
    Sleep(300);
    EXPECT_FALSE(screen.IsGameInForeground());
    EXPECT_TRUE(screen.PlayActions({PLAY_SELECTED_WORD}).words.empty());
    EXPECT_TRUE(app.Presses().empty());
}

}  // namespace
}  // namespace pz
