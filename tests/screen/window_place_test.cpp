// Where the program first opens: beside the largest browser window, never over it.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/fake/fake_desktop.h"
#include "screen/window_place.h"

namespace pz {
namespace {

constexpr int32_t WIDTH = 229, HEIGHT = 367;  // the program's outer size

TEST(WindowPlace, BesideTheLargestBrowserWhereTheScreenHasRoom) {
    struct Case {
        const char* what;
        Rect browser;
        std::optional<Point> expected;
    };
    const Case cases[] = {
        {"room at the right", {0, 37, 1050, 897}, Point{1050, 37}},
        {"room at the left only", {300, 10, 1280, 900}, Point{71, 10}},
        {"room below only", {0, 0, 1200, 600}, Point{0, 600}},
        {"no room anywhere", {0, 0, 1280, 1024}, std::nullopt},
        {"kept on the screen", {-40, -30, 1000, 700}, Point{1000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDesktop desktop(1280, 1024);
        desktop.AddWindow(FakeWindow{"Chrome_WidgetWin_1", "Game", c.browser});
        EXPECT_EQ(PlaceBesideLargestBrowser(desktop, WIDTH, HEIGHT), c.expected);
    }
}

TEST(WindowPlace, OnlyBrowsersOfOthersCount) {
    FakeDesktop desktop(1280, 1024);
    EXPECT_EQ(PlaceBesideLargestBrowser(desktop, WIDTH, HEIGHT), std::nullopt) << "no browser open";
    desktop.AddWindow(FakeWindow{"MozillaWindowClass", "Small", {0, 0, 500, 400}});
    desktop.AddWindow(FakeWindow{"Terminal", "Large", {0, 0, 1000, 1000}});
    FakeWindow own{"Chrome_WidgetWin_1", "Ours", {0, 0, 1200, 1000}};
    own.own = true;
    desktop.AddWindow(own);
    FakeWindow hidden{"Chrome_WidgetWin_1", "Minimised", {0, 0, 1100, 1000}};
    hidden.minimised = true;
    desktop.AddWindow(hidden);
    EXPECT_EQ(PlaceBesideLargestBrowser(desktop, WIDTH, HEIGHT), (Point{500, 0}));
}

}  // namespace
}  // namespace pz
