// The letters of the practice game read back exactly through the program's recogniser and
// the generated glyph table: every tile and the buzz word of boards from many seeds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imaging/imaging_state.h"
#include "recog/glyph_templates.h"
#include "recog/text_recog.h"
#include "tests/practice/practice_page.h"

namespace pz {
namespace {

constexpr ColorRef TEXT = 0x033C5F;
constexpr ColorRef PAPER = 0x000000;
constexpr WindowHandle GAME_WINDOW = 1;

Rect CellRect(int cell) {
    const Point a = test::BOARD_ANCHOR;
    const int row = cell / 8, col = cell % 8, s = (col % 2) ? 27 : 0;
    return {a.x - 319 + 45 * col, a.y - 458 + 54 * row - s, a.x - 277 + 45 * col, a.y - 415 + 54 * row - s};
}

std::string Read(ImagingContext imaging, TextRecog& recog, int32_t set, const Rect& rect) {
    recog.SetContext(GAME_WINDOW, set);
    std::string text = recog.ReadText(imaging, rect, TEXT, PAPER, 15, 1, true);
    std::erase(text, '.');
    return text;
}

std::string ReadBoard(ImagingContext imaging, TextRecog& recog) {
    std::string board;
    for (int cell = 0; cell < 56; ++cell) {
        const std::string text = Read(imaging, recog, TEMPLATE_SET_TILES, CellRect(cell));
        board += text.empty() ? '.' : text[0];
    }
    return board;
}

std::string ReadBuzz(ImagingContext imaging, TextRecog& recog) {
    const Point a = test::BOARD_ANCHOR;
    return Read(imaging, recog, TEMPLATE_SET_BUZZ, {a.x - 184, a.y - 529, a.x + 5, a.y - 503});
}

TEST(PracticeLetters, BoardsAndBuzzWordsOfManySeedsReadBackExactly) {
    // The last query selects two rows of tiles, so their other face is read too.
    const std::vector<std::string> queries = {
        "seed=1", "seed=2", "seed=3", "seed=11", "seed=12345",
        "seed=5&sel=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15",
    };
    for (const std::string& params : queries) {
        const std::string query = "screen=board&still=1&" + params;
        const std::string title = test::PracticeTitle(query);
        const Bitmap shot = test::PracticeShot(query);
        ASSERT_FALSE(shot.IsNull()) << query;
        const std::string board = test::TitleField(title, "board");
        const std::string buzz = test::TitleField(title, "buzz");
        ASSERT_EQ(board.size(), 56u) << title;
        ASSERT_FALSE(buzz.empty()) << title;
        ImagingState state{0, shot};
        TextRecog recog;
        EXPECT_EQ(ReadBoard({nullptr, state}, recog), board) << query;
        EXPECT_EQ(ReadBuzz({nullptr, state}, recog), buzz) << query;
    }
}

// The run lengths that the generated table must hold for the tile I and the wild tile.
std::vector<int32_t> TemplateOf(char letter, int32_t set) {
    const int32_t* v = GlyphTemplates;
    const int32_t* end = GlyphTemplates + GlyphTemplatesSize;
    while (v < end && *v != set) ++v;
    std::vector<int32_t> rows;
    for (v += 3; v < end && *v != TEMPLATE_SET_END; ++v) {
        if (*v < 0) {
            if (*v == -int32_t(letter)) return rows;
            rows.clear();
        } else {
            rows.push_back(*v);
        }
    }
    return {};
}

TEST(PracticeLetters, GlyphTableHoldsTheTileIAndTheStarTip) {
    std::vector<int32_t> i;
    for (int row = 0; row < 20; ++row) i.insert(i.end(), {1, 5, 1, 0});
    EXPECT_EQ(TemplateOf('i', TEMPLATE_SET_TILES), i);
    const std::vector<int32_t> star = TemplateOf('*', TEMPLATE_SET_TILES);
    const std::vector<int32_t> tip = {12, 2, 12, 0, 12, 2, 12, 0, 11, 4, 11, 0};
    ASSERT_GE(star.size(), tip.size());
    EXPECT_TRUE(std::equal(tip.begin(), tip.end(), star.begin()));
}

}  // namespace
}  // namespace pz
