// What a user gets wrong around the program: no game running, a zoomed browser page, another
// browser window in front of the game, another tab in front of the game's.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/e2e/e2e_fixture.h"

namespace pz::e2e {
namespace {

using namespace std::chrono_literals;

TEST_F(EndToEnd, WithoutAGameAutoPlayClicksNothing) {
    ASSERT_TRUE(s_.StartProgram(TestIni())) << s_.Error();
    std::this_thread::sleep_for(3s);
    s_.ClickButton(E2eStack::AUTO_PLAY);
    EXPECT_TRUE(NoPressesFor(4s));

    // AutoPlay did not switch on: a game that opens now is left alone.
    ASSERT_TRUE(s_.StartGame("round=600")) << s_.Error();
    EXPECT_TRUE(NoPressesFor(6s));
    EXPECT_EQ(s_.Field("screen"), "menu");
    EXPECT_TRUE(s_.ProgramRunning());
}

TEST_F(EndToEnd, AZoomedPageIsResetAndPlayed) {
    ASSERT_TRUE(s_.StartGame("round=600&seed=8")) << s_.Error();
    s_.Activate(s_.Game());
    s_.Xdotool("key ctrl+plus");  // 110 %
    s_.Xdotool("key ctrl+plus");  // 125 %
    ASSERT_TRUE(Eventually([&] { return s_.Field("zoom") == "125"; }, 5s)) << s_.Title();

    ASSERT_TRUE(s_.StartProgram(TestIni())) << s_.Error();
    s_.Activate(s_.Game());  // the reset waits for the game in front
    EXPECT_TRUE(Eventually([&] { return s_.Field("zoom") == "100"; }, 10s)) << s_.Title();
    ASSERT_TRUE(StartAutoPlay());
    EXPECT_TRUE(s_.WaitForNumber("words", 2, 30s)) << s_.Title();
}

TEST_F(EndToEnd, AnotherBrowserWindowInFrontHidesTheGameUntilTheGameComesForward) {
    ASSERT_TRUE(s_.StartGame("round=600&seed=8")) << s_.Error();
    s_.Activate(s_.Game());
    s_.Xdotool("key ctrl+n");  // a second browser window, in front of the game
    WindowHandle other = 0;
    ASSERT_TRUE(Eventually(
        [&] {
            for (WindowHandle w : s_.Screen().TopLevelWindows()) {
                if (w != s_.Game() && s_.Screen().ClassName(w) == s_.Screen().ClassName(s_.Game())) other = w;
            }
            return other != 0;
        },
        15s))
        << "no second browser window";

    ASSERT_TRUE(s_.StartProgram(TestIni())) << s_.Error();
    std::this_thread::sleep_for(4s);
    // The topmost browser shows no game: AutoPlay finds nothing to play.
    s_.ClickButton(E2eStack::AUTO_PLAY);
    EXPECT_TRUE(NoPressesFor(4s));
    EXPECT_EQ(s_.Field("screen"), "menu");

    // The user brings the game forward; now it is found and played.
    s_.Activate(s_.Game());
    ASSERT_TRUE(StartAutoPlay());
    EXPECT_TRUE(s_.WaitForNumber("words", 2, 30s)) << s_.Title();
}

TEST_F(EndToEnd, AnotherTabInFrontOfTheGamesIsLeftAloneUntilTheGameComesBack) {
    ASSERT_TRUE(s_.StartGame("round=600&seed=8", {"--tab", "--size", "1050x860"}, {0, 37})) << s_.Error();
    ASSERT_TRUE(s_.StartProgram(TestIni(), false)) << s_.Error();
    s_.Activate(s_.Game());
    ASSERT_TRUE(StartAutoPlay());
    ASSERT_TRUE(s_.WaitForNumber("words", 1, 30s)) << s_.Title();

    s_.Activate(s_.Game());
    s_.Xdotool("key ctrl+t");
    ASSERT_TRUE(Eventually([&] { return s_.Field("screen").empty(); }, 10s)) << "no new tab: " << s_.Title();
    std::this_thread::sleep_for(2s);  // the word being clicked when the tab changed is finished
    EXPECT_TRUE(NoPressesFor(5s));

    s_.Activate(s_.Game());
    s_.Xdotool("key ctrl+w");  // the game's tab is in front again
    ASSERT_TRUE(Eventually([&] { return !s_.Field("screen").empty(); }, 10s)) << s_.Title();
    const int words = s_.Number("words");
    EXPECT_TRUE(s_.WaitForNumber("words", words + 2, 30s)) << s_.Title();
    EXPECT_EQ(s_.Number("rejected"), 0) << s_.Title();
}

}  // namespace
}  // namespace pz::e2e
