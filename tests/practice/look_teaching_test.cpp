// Teaching the program the practice game's second look (skin=alt) from six screenshots, the
// letters typed from the page's own state (its title), then reading boards of seeds it never
// saw. Prints the accuracy table.
#include <gtest/gtest.h>

#include <cstdio>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "calibrate/calibration.h"
#include "calibrate/picture_reader.h"
#include "screen/game_screen.h"
#include "tests/practice/practice_page.h"

namespace pz {
namespace {

// Three boards show every tile letter; the first two carry buzz words with every buzz-word
// letter between them.
const char* const TEACHING[] = {
    "screen=menu&still=1&menu=2",
    "screen=end1&still=1",
    "screen=interstitial&still=1",
    "screen=board&still=1&seed=100&buzz=abcdefghijklm",
    "screen=board&still=1&seed=102&buzz=noprstuvwxyz",
    "screen=bonus&still=1&seed=114",
};
constexpr int HELD_OUT_SEED = 6000;  // seeds no test uses
constexpr int HELD_OUT_BOARDS = 50;

struct Page {
    Bitmap shot;
    std::string title;
};

// Screenshot and title of each query, two Chromium processes at a time.
std::vector<Page> Pages(const std::vector<std::string>& queries) {
    std::vector<Page> pages;
    for (const std::string& q : queries) {
        auto title = std::async(std::launch::async, test::PracticeTitle, q + "&skin=alt");
        Bitmap shot = test::PracticeShot(q + "&skin=alt");
        pages.push_back({std::move(shot), title.get()});
    }
    return pages;
}

CalibrationInput Teaching(const std::vector<Page>& pages) {
    CalibrationInput input;
    input.name = "sea glass";
    for (size_t i = 0; i < pages.size(); ++i) {
        CalibrationShot shot{"shot" + std::to_string(i + 1) + ".png", pages[i].shot, false, {}, {}};
        const std::string screen = test::TitleField(pages[i].title, "screen");
        if (screen == "board" || screen == "bonus") {
            shot.board = true;
            shot.letters = test::TitleField(pages[i].title, "board");
            shot.buzz = test::TitleField(pages[i].title, "buzz");
        }
        input.shots.push_back(std::move(shot));
    }
    return input;
}

TEST(LookTeaching, SixAltScreenshotsTeachALookThatReadsFiftyUnseenBoards) {
    const std::vector<Page> teaching = Pages({std::begin(TEACHING), std::end(TEACHING)});
    for (const Page& p : teaching) ASSERT_FALSE(p.shot.IsNull() || p.title.empty()) << "no Chromium";
    const Calibration c = Calibrate(Teaching(teaching));
    ASSERT_FALSE(c.Failed()) << (c.misreadings.empty() ? "refused or conflicting letters" : c.misreadings[0]);
    EXPECT_FALSE(c.Partial()) << c.unseenTiles << " / " << c.unseenBuzz;

    std::vector<std::string> queries;
    for (int seed = HELD_OUT_SEED; seed < HELD_OUT_SEED + HELD_OUT_BOARDS; ++seed)
        queries.push_back("screen=board&still=1&seed=" + std::to_string(seed));
    const std::vector<Page> held = Pages(queries);
    int kinds = 0, boards = 0, tiles = 0, buzzes = 0;
    for (size_t i = 0; i < held.size(); ++i) {
        const PictureReading r = ReadPicture(held[i].shot, c.look);
        const std::string board = test::TitleField(held[i].title, "board");
        const std::string buzz = test::TitleField(held[i].title, "buzz");
        kinds += r.kind == SCREEN_BOARD;
        boards += r.board == board;
        buzzes += r.buzz == buzz;
        for (size_t k = 0; k < board.size() && k < r.board.size(); ++k) tiles += r.board[k] == board[k];
        EXPECT_EQ(r.kind, SCREEN_BOARD) << queries[i];
        EXPECT_EQ(r.board, board) << queries[i];
        EXPECT_EQ(r.buzz, buzz) << queries[i];
    }
    std::printf("look taught from %zu alt-skin screenshots; %d held-out boards (seeds %d-%d)\n", teaching.size(),
                HELD_OUT_BOARDS, HELD_OUT_SEED, HELD_OUT_SEED + HELD_OUT_BOARDS - 1);
    std::printf("| read | right | of |\n|---|---|---|\n");
    std::printf("| screen kind (board) | %d | %d |\n| whole board | %d | %d |\n| tiles | %d | %d |\n| buzz word | %d | %d |\n",
                kinds, HELD_OUT_BOARDS, boards, HELD_OUT_BOARDS, tiles, HELD_OUT_BOARDS * 56, buzzes, HELD_OUT_BOARDS);
}

}  // namespace
}  // namespace pz
