// The game screen against the practice game in a real Chromium app window on a private X
// server with openbox: it finds and pins the window, undoes a zoom, sizes the page, reads the
// board the game shows and plays a word and the end screen's button with the real pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/engine_state.h"
#include "engine/honeycomb.h"
#include "engine/shared_values.h"
#include "platform/x11/x11_desktop.h"
#include "screen/game_screen.h"
#include "screen/session.h"
#include "screen/window_services.h"
#include "settings/app_settings.h"
#include "tests/practice/practice_page.h"
#include "tests/support/test_xserver.h"

namespace pz {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class GameScreenLive : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x_.Ok()) << x_.Error();
        std::string error;
        desktop_ = OpenX11Desktop(x_.Display(), &error);
        ASSERT_TRUE(desktop_) << error;
        session_ = std::make_unique<Session>(*desktop_);
        screen_ = &session_->screen;
    }
    void TearDown() override { session_.reset(); }

    void Launch(const std::string& query) {
        launcher_ = std::make_unique<test::Launcher>(x_.Display(), query);
        ASSERT_TRUE(launcher_->Ok());
        window_ = test::WaitForPracticeWindow(x_.Display());
        ASSERT_FALSE(window_.empty()) << "no practice window";
        handle_ = std::stoull(window_);
    }

    std::string Title() { return test::Shell(x_.Display(), "xdotool getwindowname " + window_); }
    std::string Field(const std::string& key) { return test::TitleField(Title(), key); }
    void Xdotool(const std::string& args) { test::Shell(x_.Display(), "xdotool " + args); }

    // Reads the game as the monitor does, twice a second, until done() holds.
    bool Monitor(const std::function<bool()>& done, std::chrono::seconds limit) {
        for (auto end = Clock::now() + limit; Clock::now() < end;) {
            screen_->ReadGameState();
            if (done()) return true;
            std::this_thread::sleep_for(500ms);
        }
        return false;
    }

    bool Wait(const std::function<bool()>& done, std::chrono::seconds limit) {
        for (auto end = Clock::now() + limit; Clock::now() < end; std::this_thread::sleep_for(100ms))
            if (done()) return true;
        return false;
    }

    Rect Page() {
        Rect r;
        desktop_->WindowRect(FindChildWindowByClass(*desktop_, handle_, {"Chrome_RenderWidgetHostHWND"}, {}, false), r);
        return r;
    }
    bool PageIs(int32_t w, int32_t h) {
        const Rect r = Page();
        return r.Width() == w && r.Height() == h;
    }

    test::TestXServer x_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<Session> session_;
    GameScreen* screen_ = nullptr;
    std::unique_ptr<test::Launcher> launcher_;
    std::string window_;
    WindowHandle handle_ = 0;
};

TEST_F(GameScreenLive, FindsUnzoomsSizesReadsAndPlaysTheBoard) {
    Launch("screen=board&seed=3&round=900");
    ASSERT_TRUE(Wait([&] { const std::string b = Field("board"); return b.size() == 56 && b.find('.') == std::string::npos; }, 20s))
        << Title();
    Xdotool("windowsize " + window_ + " 900 600");
    ASSERT_TRUE(Wait([&] { return PageIs(900, 600); }, 5s));
    Xdotool("windowactivate --sync " + window_ + " key ctrl+plus ctrl+plus");
    ASSERT_TRUE(Wait([&] { return Field("zoom") == "125"; }, 5s)) << Title();

    const bool settled = Monitor([&] {
        return Field("zoom") == "100" && PageIs(848, 600) && screen_->CurrentScreenKind() == SCREEN_BOARD &&
               screen_->Discovery().pinnedWindow == handle_;
    }, 40s);
    EXPECT_TRUE(settled);
    EXPECT_EQ(Field("zoom"), "100") << "the zoom reset";
    const Rect page = Page();
    EXPECT_EQ(page.Width(), 848);
    EXPECT_EQ(page.Height(), 600);
    EXPECT_EQ(screen_->gameWindow, handle_);
    EXPECT_EQ(screen_->Discovery().pinnedWindow, handle_);
    ASSERT_EQ(screen_->CurrentScreenKind(), SCREEN_BOARD);

    // The last resize sends the search back to the sectors: read until the board shows again.
    ASSERT_TRUE(Monitor([&] { return screen_->CurrentScreenKind() == SCREEN_BOARD && session_->shared.currentBoard.size() == 56; }, 10s));
    const std::string board = Field("board");
    EXPECT_EQ(session_->shared.currentBoard, board);
    EXPECT_EQ(session_->shared.buzzWord, Field("buzz"));

    const std::string word = test::WordOnBoard(board);
    ASSERT_FALSE(word.empty()) << board;
    session_->shared.wordList.Insert(-1, word);
    session_->shared.wordList.Select(0);
    session_->shared.autoPlay = true;
    ASSERT_TRUE(screen_->IsGameInForeground());
    screen_->PlayActions({PLAY_SELECTED_WORD});
    EXPECT_TRUE(Wait([&] { return Field("words") == "1"; }, 5s)) << word << ": " << Title();
    EXPECT_EQ(Field("rejected"), "0") << word;
}

TEST_F(GameScreenLive, ClicksTheEndScreensButton) {
    Launch("screen=end1&still=1");
    std::string state;
    ASSERT_TRUE(Monitor([&] {
        state = screen_->LastGameState();
        return screen_->CurrentScreenKind() == SCREEN_END && state[11] == 'X';
    }, 20s)) << Title();
    session_->shared.autoPlay = true;
    screen_->BringGameToFront();
    ASSERT_TRUE(Wait([&] { return screen_->IsGameInForeground(); }, 5s));
    screen_->PlayActions({11});
    EXPECT_TRUE(Wait([&] { return Field("screen") != "end"; }, 5s)) << Title();
}

}  // namespace
}  // namespace pz
