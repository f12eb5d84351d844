// The practice game's second look (skin=alt): the same layout drawn with other pictures,
// which the shipped look must not read. Each screen is photographed headless and shown in a
// Chromium window on a fake desktop, where the game screen searches it as it searches a
// real one.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <utility>
#include <vector>

#include "imaging/png_io.h"
#include "tests/practice/practice_page.h"
#include "tests/screen/game_world.h"

namespace pz {
namespace {

struct Placed {
    const char* sprite;
    Point at;  // top-left on the page
};

struct AltScreen {
    const char* name;       // the standard look's shot of the same screen in tests/screen/shots
    const char* query;
    int standardKind;       // what the shipped look finds on the standard page
    std::vector<Placed> pictures;  // the second look's sprites and where the layout puts them
};

const Placed HOME{"home", {809, 73}};

const std::vector<AltScreen> SCREENS = {
    {"menu2", "screen=menu&still=1&menu=2", SCREEN_MENU, {{"meadow", {580, 390}}, {"btn_play_n", {328, 273}}, HOME}},
    {"menu5", "screen=menu&still=1&menu=5", SCREEN_MENU, {{"meadow", {580, 390}}, {"btn_go_n", {444, 269}}, HOME}},
    {"menu6", "screen=menu&still=1&menu=6", SCREEN_MENU, {{"meadow", {580, 390}}, {"btn_start_n", {389, 265}}, HOME}},
    {"board", "screen=board&still=1&seed=7", SCREEN_BOARD,
     {{"grass", {510, 545}}, {"btn_enter_n", {469, 499}}, {"buzz_h", {380, 31}}, HOME}},
    {"bonus", "screen=bonus&still=1&seed=7", SCREEN_BOARD,
     {{"grass", {510, 545}}, {"plank", {448, 38}}, {"btn_skip_n", {96, 40}}, HOME}},
    {"end1", "screen=end1&still=1", SCREEN_END,
     {{"fruit", {365, 370}}, {"panel", {430, 230}}, {"btn_again_n", {515, 344}}, HOME}},
    {"end2", "screen=end2&still=1", SCREEN_END, {{"fruit", {365, 370}}, {"bar", {330, 436}}, HOME}},
    {"end3", "screen=end3&still=1", SCREEN_END, {{"fruit2", {365, 370}}, {"btn_next_n", {488, 349}}, HOME}},
    {"inter", "screen=interstitial&still=1", SCREEN_NONE,
     {{"btn_continue_n", {326, 500}}, {"btn_contgame_n", {300, 200}}}},
    {"inter_back", "screen=interstitial&still=1&back=1", SCREEN_NONE,
     {{"btn_continue_n", {326, 500}}, {"btn_backgame_n", {310, 200}}}},
};

// The pixels of sprite differing from the shot where the sprite was drawn; -1 off the page.
int Differences(const Bitmap& shot, const Bitmap& sprite, Point at) {
    if (sprite.IsNull() || at.x + sprite.Width() > shot.Width() || at.y + sprite.Height() > shot.Height()) return -1;
    int differing = 0;
    for (int32_t y = 0; y < sprite.Height(); ++y)
        for (int32_t x = 0; x < sprite.Width(); ++x) differing += shot.Pixel(at.x + x, at.y + y) != sprite.Pixel(x, y);
    return differing;
}

struct Located {
    bool found = false;
    int kind = SCREEN_NONE;
    bool homeIcon = false;
};

// The game screen's searches of a page shown in a Chromium window: every sector once and the
// local search after a hit.
Located Locate(const Bitmap& page) {
    test::GameWorld world;
    const WindowHandle browser = world.AddBrowser({});
    world.ShowPicture(browser, page);
    Located result;
    for (int call = 0; call < 8; ++call) {
        if (world.screen.LocateGame()) {
            result.found = true;
            result.kind = world.screen.ScreenKind();
        }
        result.homeIcon = result.homeIcon || world.screen.Discovery().homeIconFound;
    }
    return result;
}

// Each screen's shots are taken once; two Chromium processes at a time.
std::vector<Bitmap> AltShots() {
    std::vector<Bitmap> shots;
    std::vector<std::future<Bitmap>> pending;
    auto collect = [&] {
        for (auto& shot : pending) shots.push_back(shot.get());
        pending.clear();
    };
    for (const AltScreen& screen : SCREENS) {
        pending.push_back(std::async(std::launch::async, test::PracticeShot, std::string(screen.query) + "&skin=alt"));
        if (pending.size() == 2) collect();
    }
    collect();
    return shots;
}

TEST(AltSkin, SameLayoutOtherPicturesAndTheShippedLookFindsNoScreen) {
    const std::vector<Bitmap> shots = AltShots();
    const std::string folder = std::string(PZ_SOURCE_DIR) + "/practice/sprites/alt/";
    for (size_t i = 0; i < SCREENS.size(); ++i) {
        const AltScreen& screen = SCREENS[i];
        const Bitmap& shot = shots[i];
        ASSERT_TRUE(shot.Width() == 848 && shot.Height() == 600) << screen.name << " is not the whole page";
        // The second look's pictures lie where the layout puts the standard look's own.
        for (const Placed& picture : screen.pictures) {
            EXPECT_EQ(Differences(shot, ReadPng(folder + picture.sprite + ".png"), picture.at), 0)
                << picture.sprite << " on " << screen.name;
        }
        // The same screen of the standard look is found, so the searches do run here.
        const Located standard = Locate(test::Shot(screen.name));
        EXPECT_EQ(standard.found, screen.standardKind != SCREEN_NONE) << screen.name;
        EXPECT_EQ(standard.kind, screen.standardKind) << screen.name;
        EXPECT_EQ(standard.homeIcon, !std::string(screen.name).starts_with("inter")) << screen.name;

        const Located alt = Locate(shot);
        EXPECT_FALSE(alt.found) << screen.name;
        EXPECT_EQ(alt.kind, SCREEN_NONE) << screen.name;
        EXPECT_FALSE(alt.homeIcon) << screen.name;
    }
}

// The title tells the game's state whatever the look: the same seed deals the same board.
TEST(AltSkinTitle, SameStateAsTheStandardLook) {
    const char* queries[] = {"screen=board&still=1&seed=7", "screen=bonus&still=1&seed=4242",
                             "screen=board&still=1&seed=90210"};
    std::vector<std::string> titles;
    for (const char* query : queries) {
        auto standard = std::async(std::launch::async, test::PracticeTitle, std::string(query));
        titles.push_back(test::PracticeTitle(std::string(query) + "&skin=alt"));
        EXPECT_EQ(titles.back(), standard.get()) << query;
        EXPECT_TRUE(titles.back().starts_with("Practice | screen=")) << titles.back();
    }
    const std::string board = test::TitleField(titles[0], "board");  // a full board, read as the tests read it
    EXPECT_EQ(board.size(), 56u);
    EXPECT_EQ(board.find('.'), std::string::npos) << board;
}

}  // namespace
}  // namespace pz
