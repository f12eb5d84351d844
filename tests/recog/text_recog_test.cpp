#include "recog/text_recog.h"

#include <gtest/gtest.h>

#include "imaging/imaging_state.h"
#include "tests/imaging/test_pictures.h"
#include "tests/recog/glyph_art.h"

namespace pz {
namespace {

using test::Art;

constexpr ColorRef TEXT = 0x033C5F;
constexpr ColorRef PAPER = 0x000000;
constexpr uint32_t INK = Xrgb(0x5F, 0x3C, 0x03);
constexpr WindowHandle GAME = 5;

const Art I_ART = {".#.", ".#.", ".#.", ".#."};
const Art L_ART = {".#..", ".#..", ".#..", ".###"};
// rows x columns of ink inside a blank border column: a known amount of ink.
Art Block(int rows, int columns) {
    Art art;
    std::string row(std::size_t(columns) + 2, '#');
    row.front() = row.back() = '.';
    for (int r = 0; r < rows; ++r) art.push_back(row);
    return art;
}

// The snapshot holds a picture drawn on black; ReadText reads it as the board reader does.
class Reader : public ::testing::Test {
protected:
    std::string Read(const Art& art, const std::vector<int32_t>& table, int32_t set = 2005,
                     uint32_t ink = INK) {
        state.windowSnapshot = test::Draw(art, ink, 0);
        TextRecog recog(table);
        recog.SetContext(GAME, set);
        const Rect rect{0, 0, int32_t(art[0].size()) - 1, int32_t(art.size()) - 1};
        return recog.ReadText(imaging, rect, TEXT, PAPER, 15, 1, true);
    }

    ImagingState state;
    ImagingContext imaging{nullptr, state};
};

TEST_F(Reader, IdenticalGlyphIsRecognised) {
    const auto table = test::Table({{2005, {{L_ART, 'l'}, {I_ART, 'i'}}}});
    EXPECT_EQ(Read({"......", "..#...", "..#...", "..#...", "..#...", "......"}, table), "i");
    EXPECT_EQ(Read({"......", "..#...", "..#...", "..#...", "..###.", "......"}, table), "l");
}

TEST_F(Reader, ScoreAtOrAboveTheThresholdIsRecognised) {
    // The template has 100 ink pixels; the glyph covers a part of them.
    const auto table = test::Table({{2005, {{Block(10, 10), 'o'}}}});
    auto glyph = [](int inkRows, int lastRowInk) {
        Art art(12, std::string(12, '.'));
        for (int r = 0; r < inkRows; ++r) art[std::size_t(r) + 1].replace(1, 10, std::string(10, '#'));
        art[std::size_t(inkRows) + 1].replace(1, std::size_t(lastRowInk), std::string(std::size_t(lastRowInk), '#'));
        return art;
    };
    EXPECT_EQ(Read(glyph(8, 0), table), "o");  // 80 of 100
    EXPECT_EQ(Read(glyph(7, 5), table), "o");  // 75
    EXPECT_EQ(Read(glyph(7, 4), table), ".");  // 74
}

TEST_F(Reader, EarlierTemplateWinsATie) {
    // Both templates score 90 against nine of their ten rows.
    Art art(11, std::string(12, '.'));
    for (int r = 0; r < 9; ++r) art[std::size_t(r) + 1].replace(1, 10, std::string(10, '#'));
    for (auto [first, second] : {std::pair{'u', 'v'}, std::pair{'v', 'u'}}) {
        const auto table = test::Table({{2005, {{Block(10, 10), first}, {Block(10, 10), second}}}});
        EXPECT_EQ(Read(art, table), std::string(1, first));
    }
}

TEST_F(Reader, BetterLaterTemplateReplacesAnEarlierOne) {
    const auto table = test::Table({{2005, {{Block(10, 10), 'o'}, {Block(9, 10), 'n'}}}});
    Art art(11, std::string(12, '.'));
    for (int r = 0; r < 9; ++r) art[std::size_t(r) + 1].replace(1, 10, std::string(10, '#'));
    EXPECT_EQ(Read(art, table), "n");
}

TEST_F(Reader, TextColourMustLieWithinTheTolerance) {
    const auto table = test::Table({{2005, {{I_ART, 'i'}}}});
    const Art art = {".....", "..#..", "..#..", "..#..", "..#..", "....."};
    EXPECT_EQ(Read(art, table, 2005, Xrgb(0x5F + 15, 0x3C, 0x03)), "i");
    EXPECT_EQ(Read(art, table, 2005, Xrgb(0x5F, 0x3C - 16, 0x03)), "");
}

TEST_F(Reader, BlankColumnsSeparateGlyphsAndTouchingLettersAreOne) {
    const auto table = test::Table({{2004, {{I_ART, 'i'}, {L_ART, 'l'}}}});
    EXPECT_EQ(Read({"..........", "..#...#...", "..#...#...", "..#...#...", "..#...###.", ".........."},
                   table, 2004),
               "il");
    EXPECT_EQ(Read({"........", "..##....", "..##....", "..##....", "..####..", "........"}, table, 2004),
              ".");  // no blank column between them: one glyph that matches neither
}

TEST_F(Reader, GlyphTouchingTheLeftEdgeIsNotRead) {
    const auto table = test::Table({{2005, {{I_ART, 'i'}}}});
    EXPECT_EQ(Read({"#....", "#.#..", "#.#..", "#.#..", "#.#.."}, table), "i");
    EXPECT_EQ(Read({"#...", "#...", "#..."}, table), "");
}

TEST_F(Reader, TrimKeepsOnlyTheRowsWithInk) {
    // The same letter higher and lower in the rectangle reads alike.
    const auto table = test::Table({{2005, {{I_ART, 'i'}}}});
    EXPECT_EQ(Read({"....", "..#.", "..#.", "..#.", "..#.", "....", "....", "...."}, table), "i");
    EXPECT_EQ(Read({"....", "....", "....", "..#.", "..#.", "..#.", "..#.", "...."}, table), "i");
}

TEST_F(Reader, EachSetReadsWithItsOwnTemplates) {
    const auto table = test::Table({{2004, {{I_ART, 'x'}}}, {2005, {{I_ART, 'i'}}}});
    const Art art = {".....", "..#..", "..#..", "..#..", "..#..", "....."};
    EXPECT_EQ(Read(art, table, 2004), "x");
    EXPECT_EQ(Read(art, table, 2005), "i");
    EXPECT_EQ(Read(art, table, 2006), ".");
}

// A rectangle reaching the end of the int range reads what lies inside the picture,
// without its width wrapping.
TEST_F(Reader, RectangleToTheEndOfTheIntRangeReadsThePicture) {
    state.windowSnapshot = test::Draw(I_ART, INK, 0);
    const std::vector<int32_t> noTemplates;
    TextRecog recog(noTemplates);
    recog.SetContext(GAME, 2005);
    EXPECT_EQ(recog.ReadText(imaging, Rect{0, 0, INT32_MAX, 3}, TEXT, PAPER, 0, 1, true), "");
    EXPECT_EQ(recog.ReadText(imaging, Rect{INT32_MAX - 2, 0, INT32_MAX, 3}, TEXT, PAPER, 0, 1, true), "");
}

TEST_F(Reader, RectangleWithoutInkReadsEmpty) {
    const auto table = test::Table({{2005, {{I_ART, 'i'}}}});
    EXPECT_EQ(Read({"....", "....", "...."}, table), "");
}

TEST(TextRecog, BuiltInTableHoldsBothSets) {
    const std::span<const int32_t> table(GlyphTemplates, GlyphTemplatesSize);
    for (int32_t set : {TEMPLATE_SET_BUZZ, TEMPLATE_SET_TILES}) {
        const TemplateSet parsed(table, set);
        EXPECT_EQ(parsed.Threshold(), TEMPLATE_THRESHOLD) << set;
    }
    EXPECT_EQ(table.back(), TEMPLATE_SET_END);
}

TEST(TextRecog, FindGlyphStartAndEndWalkColumns) {
    const Bitmap picture = test::Draw({"#..##..#"}, INK, 0);
    const TextRecog recog;
    const Rect rect{10, 10, 17, 10};
    struct Case {
        int32_t start, glyphStart, glyphEnd;
    };
    const Case cases[] = {{0, 2, 1}, {1, 2, 1}, {3, 6, 5}, {5, 6, 5}, {7, -1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(recog.FindGlyphStart(picture, rect, c.start, TEXT), c.glyphStart) << c.start;
        EXPECT_EQ(recog.FindGlyphEnd(picture, rect, c.start, TEXT), c.glyphEnd) << c.start;
    }
}

}  // namespace
}  // namespace pz
