// The wlroots backend against headless sway and the practice game in a native Wayland
// Chromium window: listing, capture, the board read, the zoom reset by Ctrl+0, a traced word,
// the command line's play, the program's own window playing, a scaled output, a compositor
// that goes away, and a second output.
// scripts/suites/wayland starts sway as an unprivileged user and runs these as that user.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "screen/session.h"
#include "engine/honeycomb.h"
#include "engine/shared_values.h"
#include "platform/backends.h"
#include "platform/wayland/wayland_desktop.h"
#include "platform/window_classes.h"
#include "screen/game_screen.h"
#include "settings/app_settings.h"
#include "tests/practice/practice_page.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace pz {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

bool Wait(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    for (auto end = Clock::now() + limit; Clock::now() < end; std::this_thread::sleep_for(100ms))
        if (done()) return true;
    return done();
}

std::string Swaymsg(const std::string& command) {
    return test::RunProcess({"swaymsg", command}).out;
}

class WaylandLive : public ::testing::Test {
protected:
    void SetUp() override {
        if (Env("WAYLAND_DISPLAY").empty() || Env("SWAYSOCK").empty())
            GTEST_SKIP() << "needs headless sway: scripts/suites/wayland starts it";
        std::string error;
        desktop_ = OpenDesktop("wlroots", error);
        ASSERT_TRUE(desktop_) << error;
    }
    void TearDown() override {
        session_.reset();
        // Closed the way a user closes it: stopping the launcher alone may leave the browser
        // running on the compositor, which outlives each test.
        if (desktop_) {
            Swaymsg(R"([title="^Practice \|"] kill)");
            Wait([&] { return !FindPractice(); }, 10s);
        }
        launcher_.reset();
    }

    // The practice game in a native Wayland window of its own.
    void Launch(const std::string& query) {
        launcher_ = std::make_unique<test::ChildProcess>(
            std::vector<std::string>{std::string(PZ_SOURCE_DIR) + "/scripts/practice", query},
            test::RunOptions{.env = {"DISPLAY"}});
        ASSERT_TRUE(launcher_->Started());
        ASSERT_TRUE(Wait([&] { return (window_ = FindPractice()) != 0; }, 30s)) << "no practice window";
        ASSERT_TRUE(Wait([&] { return Field("screen") != ""; }, 20s)) << Title();
    }

    WindowHandle FindPractice() {
        for (WindowHandle w : desktop_->TopLevelWindows())
            if (desktop_->Title(w).rfind("Practice |", 0) == 0) return w;
        return 0;
    }
    std::string Title() { return desktop_->Title(window_); }
    std::string Field(const std::string& key) { return test::TitleField(Title(), key); }
    WindowHandle PageWindow() {
        for (WindowHandle child : desktop_->Children(window_))
            if (desktop_->ClassName(child) == PAGE_CLASS) return child;
        return 0;
    }
    Rect Page() {
        Rect r;
        desktop_->WindowRect(PageWindow(), r);
        return r;
    }

    void Key(uint16_t vk, bool down) {
        InputRecord r;
        r.type = InputRecord::Type::Keyboard;
        r.ki.vk = vk;
        r.ki.flags = down ? 0u : uint32_t(KeyFlag::KeyUp);
        desktop_->SendInput(r);
    }
    void Chord(uint16_t modifier, uint16_t key) {
        Key(modifier, true), Key(key, true), Key(key, false), Key(modifier, false);
    }
    void Click(Point p) {
        InputRecord r;
        r.mi.dx = int32_t(p.x * 65535.0 / (desktop_->ScreenWidth() - 1) + 0.5);
        r.mi.dy = int32_t(p.y * 65535.0 / (desktop_->ScreenHeight() - 1) + 0.5);
        r.mi.flags = MouseFlag::Move | MouseFlag::AbsoluteMove;
        desktop_->SendInput(r);
        r.mi.flags = uint32_t(MouseFlag::LeftDown);
        desktop_->SendInput(r);
        r.mi.flags = uint32_t(MouseFlag::LeftUp);
        desktop_->SendInput(r);
    }

    void MakeScreen() { session_ = std::make_unique<Session>(*desktop_); }
    // Reads the game as the monitor does, twice a second, until done() holds.
    bool Monitor(const std::function<bool()>& done, std::chrono::seconds limit) {
        for (auto end = Clock::now() + limit; Clock::now() < end;) {
            session_->screen.ReadGameState();
            if (done()) return true;
            std::this_thread::sleep_for(500ms);
        }
        return false;
    }

    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<test::ChildProcess> launcher_;
    WindowHandle window_ = 0;
    std::unique_ptr<Session> session_;
};

TEST_F(WaylandLive, ListsTheGameWindowWithItsTitleAndPage) {
    Launch("screen=board&still=1&seed=5");
    EXPECT_EQ(desktop_->ClassName(window_), "Chrome_WidgetWin_1");
    EXPECT_TRUE(desktop_->IsVisible(window_) && desktop_->IsNormalTopLevel(window_));
    EXPECT_EQ(desktop_->ForegroundWindow(), window_);
    const Rect page = Page();
    EXPECT_EQ(page.Width(), 848);
    EXPECT_EQ(page.Height(), 600);
    EXPECT_EQ(desktop_->WindowFromPoint({page.left + 10, page.top + 10}), PageWindow());

    const test::RunResult cli = test::RunProcess({PLINKET_CLI, "--platform", "wlroots", "windows"});
    EXPECT_EQ(cli.exitCode, 0) << cli.err;
    EXPECT_NE(cli.out.find("Chrome_WidgetWin_1\tPractice | screen=board"), std::string::npos) << cli.out;
    EXPECT_NE(cli.out.find("candidate"), std::string::npos) << cli.out;
}

TEST_F(WaylandLive, CaptureEqualsWhatThePageDrew) {
    const std::string query = "screen=board&still=1&seed=11";
    Launch(query);
    const Bitmap expected = test::PracticeShot(query);
    ASSERT_FALSE(expected.IsNull());
    const Rect page = Page();
    ASSERT_EQ(page.Width(), expected.Width());
    Bitmap shot;
    // The page may still be drawing its first frames.
    const bool same = Wait([&] {
        desktop_->CaptureScreen(Rect{page.left, page.top, page.right - 1, page.bottom - 1}, shot);
        return shot == expected;
    }, 10s);
    int differing = 0;
    for (int32_t y = 0; y < std::min(shot.Height(), expected.Height()); ++y)
        for (int32_t x = 0; x < std::min(shot.Width(), expected.Width()); ++x)
            differing += shot.Pixel(x, y) != expected.Pixel(x, y);
    EXPECT_TRUE(same) << differing << " pixels differ";
}

TEST_F(WaylandLive, UnzoomsReadsTheBoardAndPlaysATracedWord) {
    Launch("screen=board&seed=3&round=900");
    ASSERT_TRUE(Wait([&] { const std::string b = Field("board"); return b.size() == 56 && b.find('.') == std::string::npos; }, 20s))
        << Title();
    // Zoomed out by our own keyboard; the game screen must put it back with Ctrl+0.
    Chord(uint16_t(VirtualKey::Control), 0xBD /* the - key */);
    ASSERT_TRUE(Wait([&] { return Field("zoom") != "100"; }, 5s)) << Title();

    MakeScreen();
    EXPECT_TRUE(Monitor([&] {
        return Field("zoom") == "100" && session_->screen.CurrentScreenKind() == SCREEN_BOARD && session_->shared.currentBoard.size() == 56;
    }, 40s)) << Title();
    EXPECT_EQ(session_->screen.gameWindow, window_);
    const std::string board = Field("board");
    EXPECT_EQ(session_->shared.currentBoard, board);
    EXPECT_EQ(session_->shared.buzzWord, Field("buzz"));

    const std::string word = test::WordOnBoard(board);
    ASSERT_FALSE(word.empty()) << board;
    session_->shared.wordList.Insert(-1, word);
    session_->shared.wordList.Select(0);
    session_->shared.autoPlay = true;
    ASSERT_TRUE(session_->screen.IsGameInForeground());
    session_->screen.PlayActions({PLAY_SELECTED_WORD});
    EXPECT_TRUE(Wait([&] { return Field("words") == "1"; }, 5s)) << word << ": " << Title();
    EXPECT_EQ(Field("rejected"), "0") << word;
}

TEST_F(WaylandLive, CommandLinePlaysFiveWordsWithNoneRefused) {
    Launch("seed=7&round=600");
    const test::RunResult play =
        test::RunProcess({PLINKET_CLI, "play", "--words", "5", "--seconds", "120"}, {.env = {}, .timeoutSeconds = 150});
    EXPECT_EQ(play.exitCode, 0) << play.out << play.err;
    // The game takes the last word's ENTER a moment after the command has ended.
    EXPECT_TRUE(Wait([&] { return std::atoi(Field("words").c_str()) >= 5; }, 5s)) << Title();
    EXPECT_EQ(Field("rejected"), "0") << Title();
}

// At scale 1.5 the compositor lays windows out in logical pixels; ours are output pixels, so
// the page grows by half and a click lands where the page shows, not where its logical
// geometry would put it.
TEST_F(WaylandLive, ScaledOutputGivesOutputPixelsAndClicksWhereThePageShows) {
    Launch("screen=end1&still=1");
    Swaymsg("output HEADLESS-1 scale 1.5");
    // Top left, so that the page's right-hand side stays on the smaller logical output.
    Swaymsg(R"([title="^Practice \|"] move position 0 0)");
    struct Restore {
        ~Restore() { Swaymsg("output HEADLESS-1 scale 1"); }
    } restore;
    std::string error;
    desktop_ = OpenDesktop("wlroots", error);  // the output's new logical size
    ASSERT_TRUE(desktop_) << error;
    EXPECT_EQ(desktop_->ScreenWidth(), 1280);
    ASSERT_TRUE(Wait([&] { return Page().Width() == 1272; }, 5s)) << Page().Width();
    EXPECT_EQ(Page().Height(), 900);
    Bitmap shot;
    EXPECT_TRUE(desktop_->CaptureScreen(Rect{0, 0, 1279, 799}, shot));
    EXPECT_EQ(shot.Width(), 1280);

    // The end screen's "play again" button (page 515..695 x 344..378), at its page point
    // scaled onto the output; unscaled, the click would miss it.
    const Rect page = Page();
    Click({page.left + 605 * 3 / 2, page.top + 361 * 3 / 2});
    EXPECT_TRUE(Wait([&] { return Field("screen") != "end"; }, 5s)) << Title();
}

// A compositor of the test's own, stopped under the desktop's feet.
TEST_F(WaylandLive, CompositorGoneEndsTheConnectionSoftly) {
    test::TempDir dir;
    std::ofstream(dir.File("config")) << "output HEADLESS-1 resolution 640x480\n";
    const std::string socket = dir.File("sway.sock");
    test::ChildProcess sway({"sway", "-c", dir.File("config")},
                            {.env = {"SWAYSOCK=" + socket, "WAYLAND_DISPLAY"}, .outputFile = dir.File("log")});
    ASSERT_TRUE(sway.Started());
    std::string display;
    ASSERT_TRUE(Wait([&] {
        for (const auto& entry : std::filesystem::directory_iterator(Env("XDG_RUNTIME_DIR"))) {
            const std::string name = entry.path().filename();
            if (name.rfind("wayland-", 0) == 0 && name.find('.') == std::string::npos && name != Env("WAYLAND_DISPLAY"))
                display = name;
        }
        return !display.empty();
    }, 10s));
    std::unique_ptr<Desktop> own;
    ASSERT_TRUE(Wait([&] { return (own = OpenWaylandDesktop(display)) != nullptr; }, 10s));
    Bitmap shot;
    EXPECT_TRUE(own->CaptureScreen(Rect{0, 0, 9, 9}, shot));
    EXPECT_FALSE(own->ConnectionLost());

    sway.Stop();
    EXPECT_TRUE(Wait([&] { return own->ConnectionLost(); }, 5s));
    EXPECT_TRUE(own->TopLevelWindows().empty());
    EXPECT_FALSE(own->CaptureScreen(Rect{0, 0, 9, 9}, shot));
    InputRecord click;
    click.mi.flags = uint32_t(MouseFlag::LeftDown);
    own->SendInput(click);  // nothing to send it to, and no crash
    EXPECT_EQ(own->ScreenWidth(), 0);
}

// The program's own window, a native Wayland client, plays game after game through the
// screens between games. A window of an event viewer covers the rest of the output behind
// the game and the program: a click that misses both lands there and is seen.
TEST_F(WaylandLive, ProgramWindowPlaysThroughTheScreensBetweenGamesWithNoStrayClick) {
    Launch("round=20&seed=11");
    Swaymsg(R"([title="^Practice \|"] move position 0 0)");
    test::TempDir dir;
    test::ChildProcess viewer({"wev"}, {.env = {}, .outputFile = dir.File("events")});
    ASSERT_TRUE(Wait([&] { return Swaymsg(R"([app_id="wev"] floating disable)").find("true") != std::string::npos; }, 10s));

    // The program runs from a folder of its own, beside its word file and settings.
    std::filesystem::copy_file(PLINKET, dir.File("plinket"));
    std::filesystem::copy_file(std::filesystem::path(PLINKET).parent_path() / "dictionary.dat", dir.File("dictionary.dat"));
    std::ofstream(dir.File("Mobrix.ini")) << "[SPEED]\nPlaySpeed:=1\n[GAME]\nskipbonusround=1\n";
    test::ChildProcess program({dir.File("plinket")}, {.env = {"QT_QPA_PLATFORM=wayland", "DISPLAY"},
                                                       .workDir = dir.Path(), .outputFile = dir.File("output")});
    WindowHandle window = 0;
    ASSERT_TRUE(Wait([&] {
        for (WindowHandle w : desktop_->TopLevelWindows())
            if (desktop_->Title(w).rfind("Plinket Zubbit", 0) == 0) window = w;
        return window != 0;
    }, 20s)) << "no program window";
    Swaymsg(R"([title="^Plinket Zubbit"] move position 880 20)");
    // The AutoPlay button, in client pixels under the menu bar of the 328 pixels high dialog.
    Rect r;
    ASSERT_TRUE(Wait([&] { return desktop_->WindowRect(window, r) && r.left >= 870; }, 5s));
    const Point autoPlay{r.left + 115 + 54, r.top + (r.Height() - 328) + 235 + 15};
    std::this_thread::sleep_for(3s);  // the first search walks the screen sector by sector
    bool started = false;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        Click(autoPlay);
        started = Wait([&] { return Field("screen") != "menu"; }, 15s);
    }
    ASSERT_TRUE(started) << "auto-play did not start: " << Title();

    std::string screens;
    const auto deadline = Clock::now() + 150s;
    while (std::atoi(Field("games").c_str()) < 3 && Clock::now() < deadline) {
        const std::string screen = Field("screen");
        if (screens.empty() || screens.substr(screens.rfind(' ') + 1) != screen) screens += " " + screen;
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_GE(std::atoi(Field("games").c_str()), 3) << "screens:" << screens;
    EXPECT_TRUE(screens.find("end") != std::string::npos || screens.find("interstitial") != std::string::npos)
        << "no screen between games:" << screens;
    EXPECT_EQ(Field("rejected"), "0") << Title();
    std::ifstream events(dir.File("events"));
    const std::string seen((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seen.find("wl_pointer] button"), std::string::npos) << "a click missed the page";
    Swaymsg(R"([title="^Plinket Zubbit"] kill)");
}

// Two outputs side by side, the game moved onto the second: the desktop follows it there,
// and a click lands on the page on that output, not at the same point of the first.
// Last of all: sway 1.7 cannot take the second output away again.
TEST_F(WaylandLive, WithTwoOutputsTheClickLandsOnTheOutputTheGameIsOn) {
    const std::string query = "screen=end1&still=1";
    Launch(query);
    Swaymsg("create_output");
    Swaymsg("output HEADLESS-1 position 0 0");
    Swaymsg("output HEADLESS-2 resolution 1280x800 position 1280 0");
    std::string error;
    desktop_ = OpenDesktop("wlroots", error);
    ASSERT_TRUE(desktop_) << error;
    ASSERT_TRUE(Wait([&] { return (window_ = FindPractice()) != 0; }, 5s));

    Swaymsg(R"([title="^Practice \|"] move container to output HEADLESS-2, focus)");
    Swaymsg(R"([title="^Practice \|"] move position 100 60)");
    ASSERT_TRUE(Wait([&] { return Page().left == 100 && Page().top == 60; }, 5s))
        << Page().left << "," << Page().top << "\n" << desktop_->Limitations();
    EXPECT_NE(desktop_->Limitations().find("now HEADLESS-2"), std::string::npos) << desktop_->Limitations();
    const Bitmap expected = test::PracticeShot(query);
    Bitmap shot;
    const Rect page = Page();
    EXPECT_TRUE(Wait([&] {
        desktop_->CaptureScreen(Rect{page.left, page.top, page.right - 1, page.bottom - 1}, shot);
        return shot == expected;
    }, 10s)) << "the capture is not the second output's";

    // The end screen's "play again" button (page 515..695 x 344..378).
    Click({page.left + 605, page.top + 361});
    EXPECT_TRUE(Wait([&] { return Field("screen") != "end"; }, 5s)) << Title();
}

}  // namespace
}  // namespace pz
