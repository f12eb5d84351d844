// The practice game in Chromium at device scale 1.5, as on a laptop screen set to 150 %: the
// program finds it, plays a game and no word it plays is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "tests/e2e/e2e_fixture.h"

namespace pz::e2e {
namespace {

using namespace std::chrono_literals;

// A screen with room for the game drawn half as large again and the program beside it.
class ScaledEndToEnd : public EndToEnd {
protected:
    ScaledEndToEnd() : EndToEnd(test::TestXServer::Options{1920, 1200}) {}
};

TEST_F(ScaledEndToEnd, PlaysAGameAtScaleOneAndAHalfWithNoWordRefused) {
    ASSERT_TRUE(s_.StartGame("round=25&seed=61", {"--scale", "1.5"})) << s_.Error();
    ASSERT_TRUE(s_.StartProgram(TestIni(), false)) << s_.Error();
    s_.Activate(s_.Game());
    ASSERT_TRUE(StartAutoPlay()) << s_.Title();
    // The round runs out with words played and none refused. The score is taken while the
    // first game still shows it: the next game sets it back to 0.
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

}  // namespace
}  // namespace pz::e2e
