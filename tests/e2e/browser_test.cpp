// The practice game in the browser windows users have besides Chromium's app window: a tabbed
// Chromium window larger than the game, the same maximised, and Firefox. Auto-play goes on
// game after game through the pages between games, and clicks nothing but the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/e2e_fixture.h"

namespace pz::e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct BrowserCase {
    const char* name;
    std::vector<std::string> launcher;
    Point at;           // where the window is put
    bool maximise;      // then maximised: the page keeps the size the screen gives it
    bool zoomed;        // the page zoomed in twice before the program starts
};

void PrintTo(const BrowserCase& c, std::ostream* os) { *os << c.name; }

const BrowserCase CASES[] = {
    // Room at the right for the program, which opens there by itself.
    {"ChromiumTab", {"--tab", "--size", "1050x860"}, {0, 37}, false, false},
    {"ChromiumTabMaximised", {"--tab"}, {0, 0}, true, false},
    {"FirefoxZoomed", {"--browser", "firefox", "--size", "1000x800"}, {10, 10}, false, true},
};

class BrowserEndToEnd : public EndToEnd, public ::testing::WithParamInterface<BrowserCase> {
protected:
    // The page stand-in of the game window (its first child); empty when none is found.
    Rect PageArea() {
        for (WindowHandle child : s_.Screen().Children(s_.Game())) {
            Rect r;
            if (s_.Screen().WindowRect(child, r)) return r;
            break;
        }
        return {};
    }

    // Plays until the fourth game has begun, noting the screens the title shows.
    std::vector<std::string> PlayThreeGames(std::chrono::seconds within) {
        std::vector<std::string> screens;
        const auto deadline = Clock::now() + within;
        while (s_.Number("games") < 3 && Clock::now() < deadline) {
            const std::string screen = s_.Field("screen");
            if (!screen.empty() && (screens.empty() || screens.back() != screen)) screens.push_back(screen);
            std::this_thread::sleep_for(50ms);
        }
        return screens;
    }
};

TEST_P(BrowserEndToEnd, AutoPlayGoesFromGameToGameThroughThePagesBetweenGames) {
    const BrowserCase& c = GetParam();
    ASSERT_TRUE(s_.StartGame("round=20&seed=11", c.launcher, c.at)) << s_.Error();
    if (c.maximise) {
        ASSERT_TRUE(s_.Maximise(s_.Game()));
    }
    if (c.zoomed) {
        s_.Activate(s_.Game());
        s_.Xdotool("key ctrl+plus");  // 110 %
        s_.Xdotool("key ctrl+plus");  // 125 % in Chromium, 120 % in Firefox
        ASSERT_TRUE(Eventually([&] { return s_.Field("zoom") == "125" || s_.Field("zoom") == "120"; }, 5s))
            << s_.Title();
    }
    // Where it opens by itself it leaves the browser uncovered; beside a maximised browser
    // there is no such place, so it goes to the corner below the site's column.
    ASSERT_TRUE(s_.StartProgram(TestIni(), false)) << s_.Error();
    if (c.maximise) {
        s_.Xdotool("windowmove " + std::to_string(s_.Program()) + " 1040 640");
    } else {
        auto apart = [&] {
            Rect a, b;
            return s_.Screen().WindowRect(s_.Program(), a) && s_.Screen().WindowRect(s_.Game(), b) &&
                   (a.left >= b.right || a.right <= b.left || a.top >= b.bottom || a.bottom <= b.top);
        };
        EXPECT_TRUE(Eventually(apart, 5s)) << "the program opened over the browser window";
    }
    s_.Activate(s_.Game());  // the zoom reset waits for the game in front
    if (c.zoomed) {
        ASSERT_TRUE(Eventually([&] { return s_.Field("zoom") == "100"; }, 10s)) << s_.Title();
    }
    Rect page;
    if (!c.maximise) {
        // Sized to the game (Chromium's page may be left at the narrowing step's 843).
        EXPECT_TRUE(Eventually(
            [&] {
                page = PageArea();
                return page.Height() == 600 && page.Width() >= 843 && page.Width() <= 848;
            },
            15s))
            << "the page stays " << page.Width() << " x " << page.Height();
    }
    ASSERT_TRUE(StartAutoPlay());
    page = PageArea();
    const std::vector<std::string> screens = PlayThreeGames(150s);
    std::string seen;
    for (const std::string& screen : screens) seen += screen + " ";
    auto showed = [&](const char* screen) { return std::find(screens.begin(), screens.end(), screen) != screens.end(); };
    ASSERT_GE(s_.Number("games"), 3) << "screens seen: " << seen;
    EXPECT_TRUE(showed("interstitial")) << "the page between games never showed: " << seen;
    EXPECT_EQ(s_.Number("rejected"), 0) << s_.Title();

    ASSERT_GT(page.Width(), 0) << "no page found in the browser window";
    for (const RecordedPress& p : clicks_->Presses()) {
        if (p.x == s_.LastClick().x && p.y == s_.LastClick().y) continue;
        EXPECT_TRUE(p.x >= page.left && p.x < page.right && p.y >= page.top && p.y < page.bottom)
            << "a click at (" << p.x << ", " << p.y << ") outside the page " << page.left << ", " << page.top
            << " - " << page.right << ", " << page.bottom;
    }
}

INSTANTIATE_TEST_SUITE_P(Browsers, BrowserEndToEnd, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<BrowserCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pz::e2e
