// Every screen of the practice game, photographed headless, shows its anchor and its
// elements where the assistant looks for them, at the assistant's tolerances and mismatch
// budgets, and no other screen's anchor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "imaging/capture.h"
#include "imaging/colour_analysis.h"
#include "imaging/imaging_state.h"
#include "imaging/resources.h"
#include "imaging/template_match.h"
#include "tests/practice/practice_page.h"

namespace pz {
namespace {

using test::BOARD_ANCHOR;
using test::END_ANCHOR;
using test::HOME_ICON;
using test::MENU_ANCHOR;

const std::map<std::string, std::string> SCREENS = {
    {"board", "screen=board&still=1&seed=7"},
    {"bonus", "screen=bonus&still=1&seed=7"},
    {"menu2", "screen=menu&still=1&menu=2"},
    {"menu5", "screen=menu&still=1&menu=5"},
    {"menu6", "screen=menu&still=1&menu=6"},
    {"end1", "screen=end1&still=1"},
    {"end2", "screen=end2&still=1"},
    {"end3", "screen=end3&still=1"},
    {"inter", "screen=interstitial&still=1"},
    {"inter_back", "screen=interstitial&still=1&back=1"},
};

// The regions placed around an anchor (x, y).
Rect Region(int index, Point a) {
    switch (index) {
        case 0: return {a.x + 104, a.y - 59, a.x + 301, a.y - 20};
        case 1: return {a.x - 553, a.y + 290, a.x - 235, a.y + 511};
        case 2: return {a.x - 298, a.y - 150, a.x - 155, a.y - 112};
        case 3: return {a.x - 466, a.y - 535, a.x - 406, a.y - 480};
        case 4: return {a.x - 609, a.y - 60, a.x - 183, a.y + 183};
        case 5: return {a.x - 240, a.y - 153, a.x - 52, a.y - 116};
        case 6: return {a.x - 238, a.y - 157, a.x - 54, a.y - 120};
        case 11: return {a.x + 143, a.y - 174, a.x + 285, a.y - 141};
        case 15: return {a.x - 63, a.y - 520, a.x - 12, a.y - 499};
        case 16: return {a.x + 42, a.y - 56, a.x + 158, a.y + 1};
        default: return {};
    }
}

struct Search {
    int tolerance;
    int percent;  // mismatch allowed; 0 for an exact search
};

// Where the template of `id` is first found in area of the shot, in page coordinates.
std::optional<Point> Find(const Bitmap& shot, uint16_t id, const Rect& area, Search search) {
    const Bitmap tmpl = LoadResourceBitmap(id);
    EXPECT_FALSE(tmpl.IsNull()) << "template " << id;
    Bitmap piece;
    CropBitmap(shot, area, piece);
    const ImagingState imaging{search.tolerance, {}};
    Point at;
    const bool found = search.percent > 0 ? MatchTemplateApprox(imaging, piece, tmpl, at, search.percent)
                                          : MatchTemplate(imaging, piece, tmpl, at);
    if (!found) return std::nullopt;
    return Point{area.left + at.x, area.top + at.y};
}

// The first of ids found in area, or 0.
int FirstFound(const Bitmap& shot, const std::vector<uint16_t>& ids, const Rect& area, Search search,
               Point* at = nullptr) {
    for (uint16_t id : ids) {
        if (auto p = Find(shot, id, area, search)) {
            if (at) *at = *p;
            return id;
        }
    }
    return 0;
}

int CountColour(const Bitmap& shot, ColorRef colour, const Rect& area, int tolerance) {
    Bitmap piece;
    CropBitmap(shot, area, piece);
    return CountColourMatches(piece, colour, tolerance);
}

// The end-of-game panel: the light corner, or the yellow bar with dark text beside it and
// orange above or below.
bool PanelShows(const Bitmap& shot) {
    constexpr ColorRef DARK = 0x212121, BLACK = 0x000000, ORANGE = 0x0096FF;
    const Point a = END_ANCHOR;
    if (FirstFound(shot, {190}, Region(11, a), {45, 0})) return true;
    Point p;
    if (!FirstFound(shot, {998, 997, 996}, {a.x - 82, a.y - 66, a.x + 216, a.y + 86}, {35, 0}, &p)) return false;
    const Rect text{p.x + 35, p.y - 8, p.x + 140, p.y + 10};
    if (CountColour(shot, DARK, text, 5) < 50 && CountColour(shot, BLACK, text, 5) < 50) return false;
    if (CountColour(shot, ORANGE, {p.x + 20, p.y + 12, p.x + 30, p.y + 28}, 35) < 10 &&
        CountColour(shot, ORANGE, {p.x + 20, p.y - 23, p.x + 30, p.y - 7}, 35) < 10) {
        return false;
    }
    return CountColour(shot, DARK, {p.x + 30, p.y - 10, p.x + 75, p.y + 15}, 40) > 175;
}

// Each test runs in its own process under CTest, so shots are taken when a test first asks
// for them, two Chromium processes at a time.
class PracticeScreens : public ::testing::Test {
protected:
    static void TakeShots(const std::vector<std::string>& names) {
        std::vector<std::pair<std::string, std::future<Bitmap>>> pending;
        for (const std::string& name : names) {
            if (shots_.count(name)) continue;
            pending.emplace_back(name, std::async(std::launch::async, test::PracticeShot, SCREENS.at(name)));
            if (pending.size() == 2) Collect(pending);
        }
        Collect(pending);
    }
    static void TakeAllShots() {
        std::vector<std::string> names;
        for (const auto& [name, query] : SCREENS) names.push_back(name);
        TakeShots(names);
    }
    static void Collect(std::vector<std::pair<std::string, std::future<Bitmap>>>& pending) {
        for (auto& [name, future] : pending) {
            Bitmap shot = future.get();
            EXPECT_TRUE(shot.Width() == 848 && shot.Height() == 600) << name << " is not the whole page";
            shots_[name] = std::move(shot);
        }
        pending.clear();
    }
    static const Bitmap& Shot(const std::string& name) {
        TakeShots({name});
        return shots_[name];
    }

    static std::map<std::string, Bitmap> shots_;
};

std::map<std::string, Bitmap> PracticeScreens::shots_;

TEST_F(PracticeScreens, AnchorsAndTheHomeIconShowOnlyWhereTheyBelong) {
    TakeAllShots();
    struct Anchor {
        uint16_t id;
        Search search;
        std::vector<std::string> screens;
        Point centre;
    };
    const Anchor anchors[] = {
        {225, {15, 0}, {"menu2", "menu5", "menu6"}, MENU_ANCHOR},
        {157, {45, 10}, {"board", "bonus"}, BOARD_ANCHOR},
        {214, {35, 0}, {"end1", "end2"}, END_ANCHOR},
        {221, {35, 0}, {"end3"}, END_ANCHOR},
    };
    const Rect page{0, 0, 847, 599};
    for (const Anchor& anchor : anchors) {
        for (const auto& [name, query] : SCREENS) {
            const std::optional<Point> at = Find(Shot(name), anchor.id, page, anchor.search);
            const bool own = std::find(anchor.screens.begin(), anchor.screens.end(), name) != anchor.screens.end();
            ASSERT_EQ(at.has_value(), own) << "anchor " << anchor.id << " on " << name;
            if (own) {
                EXPECT_EQ(*at, anchor.centre) << "anchor " << anchor.id << " on " << name;
            }
        }
    }
    // The strip of window width w is (w - 60, 70, w, 375); a screenshot is its own window.
    const Rect strip{848 - 60, 70, 848, 375};
    for (const auto& [name, query] : SCREENS) {
        const std::optional<Point> at = Find(Shot(name), 988, strip, {45, 15});
        if (name.starts_with("inter")) {
            EXPECT_FALSE(at.has_value()) << name;
        } else {
            ASSERT_TRUE(at.has_value()) << name;
            EXPECT_EQ(*at, HOME_ICON) << name;
        }
    }
}

TEST_F(PracticeScreens, ButtonsAndMarkersInTheirRegions) {
    TakeAllShots();
    struct Case {
        const char* screen;
        Point anchor;
        int region;
        std::vector<uint16_t> ids;
        Search search;
        uint16_t found;  // 0: nothing may be found
        Point centre;
    };
    // The lettering strips are searched with 20 % of their pixels allowed to differ, and a
    // strip across upright letters still fits a row or two higher: the search takes the
    // first fit from the top. Any fit that close is on the button it clicks.
    constexpr int STRIP_SLACK = 2;
    const Case cases[] = {
        {"board", BOARD_ANCHOR, 15, {230}, {45, 0}, 0, {}},
        {"board", BOARD_ANCHOR, 3, {231, 232}, {45, 0}, 0, {}},
        {"bonus", BOARD_ANCHOR, 15, {230}, {45, 0}, 230, {523, 51}},
        {"bonus", BOARD_ANCHOR, 3, {231, 232}, {45, 0}, 231, {124, 51}},
        {"menu2", MENU_ANCHOR, 6, {226, 227}, {45, 0}, 0, {}},
        {"menu2", MENU_ANCHOR, 5, {228, 229}, {45, 0}, 0, {}},
        {"menu2", MENU_ANCHOR, 2, {233, 234}, {45, 0}, 233, {393, 290}},
        {"menu5", MENU_ANCHOR, 6, {226, 227}, {45, 0}, 0, {}},
        {"menu5", MENU_ANCHOR, 5, {228, 229}, {45, 0}, 228, {474, 286}},
        {"menu6", MENU_ANCHOR, 6, {226, 227}, {45, 0}, 226, {474, 282}},
        {"end1", END_ANCHOR, 0, {171, 174}, {45, 0}, 171, {557, 361}},
        {"end1", END_ANCHOR, 11, {190}, {45, 0}, 190, {615, 234}},
        {"end2", END_ANCHOR, 11, {190}, {45, 0}, 0, {}},
        {"end2", END_ANCHOR, 16, {215, 222}, {45, 0}, 0, {}},
        {"end3", END_ANCHOR, 16, {215, 222}, {45, 0}, 215, {500, 372}},
        {"inter", HOME_ICON, 1, {987, 986}, {55, 20}, 987, {426, 520}},
        {"inter", HOME_ICON, 4, {991, 992}, {55, 20}, 991, {420, 220}},
        {"inter_back", HOME_ICON, 4, {991, 992}, {55, 20}, 0, {}},
        {"inter_back", HOME_ICON, 4, {989, 990}, {55, 20}, 989, {420, 220}},
    };
    for (const Case& c : cases) {
        Point at;
        const int found = FirstFound(Shot(c.screen), c.ids, Region(c.region, c.anchor), c.search, &at);
        EXPECT_EQ(found, c.found) << c.screen << " region " << c.region;
        if (found && c.found) {
            const int slack = c.search.percent > 0 ? STRIP_SLACK : 0;
            EXPECT_LE(std::abs(at.x - c.centre.x), slack) << c.screen << " region " << c.region;
            EXPECT_LE(std::abs(at.y - c.centre.y), slack) << c.screen << " region " << c.region;
        }
    }
}

// end1 passes on the corner; end2 has none (see the table) and passes on the bar's colours.
TEST_F(PracticeScreens, EndPanelShowsOnTheFirstTwoEndScreensOnly) {
    EXPECT_TRUE(PanelShows(Shot("end1")));
    EXPECT_TRUE(PanelShows(Shot("end2")));
    EXPECT_FALSE(PanelShows(Shot("end3")));
}

}  // namespace
}  // namespace pz
