// The practice game at a device scale, as on a laptop screen set to 150 % or 175 %: the
// program finds it, plays a game and no word it plays is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"

namespace pz::e2e {
namespace {

using namespace std::chrono_literals;

// A screen with room for the game drawn half as large again and the program beside it.
class ScaledEndToEnd : public EndToEnd {
protected:
    explicit ScaledEndToEnd(test::TestXServer::Options screen = {1920, 1200}) : EndToEnd(screen) {}

    // The program plays the game the launcher opens until its round runs out: words played,
    // none refused, every click on the game's window. With programX the program's window is
    // moved there, off a page too large for the screen's middle.
    void PlaysAGameWithNoWordRefused(const std::string& query, const std::vector<std::string>& launcher,
                                     int programX = 0) {
        ASSERT_TRUE(s_.StartGame(query, launcher)) << s_.Error();
        ASSERT_TRUE(s_.StartProgram(TestIni(), false)) << s_.Error();
        if (programX > 0) s_.Xdotool("windowmove " + std::to_string(s_.Program()) + " " + std::to_string(programX) + " 20");
        s_.Activate(s_.Game());
        ASSERT_TRUE(StartAutoPlay()) << s_.Title();
        // The score is taken while the first game still shows it: the next game sets it back to 0.
        const int score = MostUntilTheNextGame("score", 90s);
        ASSERT_GE(score, 0) << "the first game did not end: " << s_.Title();
        EXPECT_GT(score, 0) << s_.Title();
        EXPECT_EQ(s_.Number("rejected"), 0) << s_.Title();
        // Every click went to the page: inside the game window, not the program's.
        Rect game;
        ASSERT_TRUE(s_.Screen().WindowRect(s_.Game(), game));
        for (const RecordedPress& p : clicks_->Presses()) {
            if (p.x == s_.LastClick().x && p.y == s_.LastClick().y) continue;
            EXPECT_TRUE(p.x >= game.left && p.x < game.right && p.y >= game.top && p.y < game.bottom)
                << "a click at (" << p.x << ", " << p.y << ") outside the game window";
        }
    }
};

TEST_F(ScaledEndToEnd, PlaysAGameAtScaleOneAndAHalfWithNoWordRefused) {
    PlaysAGameWithNoWordRefused("round=25&seed=61", {"--scale", "1.5"});
}

// Firefox at 175 % draws at its own 1.76, in a tabbed window whose tool bars come on top of a
// page 1496 x 1059. The window opens little wider than that page and the program sits to its
// right, where neither covers the other.
class FirefoxScaledEndToEnd : public ScaledEndToEnd {
protected:
    FirefoxScaledEndToEnd() : ScaledEndToEnd({2000, 1400}) {}
};

TEST_F(FirefoxScaledEndToEnd, PlaysAGameAt175WithNoWordRefused) {
    PlaysAGameWithNoWordRefused("round=25&seed=62",
                                {"--browser", "firefox", "--scale", "1.75", "--size", "850x700"}, 1530);
}

}  // namespace
}  // namespace pz::e2e
