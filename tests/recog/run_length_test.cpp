#include "recog/run_length.h"
#include "recog/template_set.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/recog/glyph_art.h"

namespace pz {
namespace {

constexpr uint32_t INK = Xrgb(0x5F, 0x3C, 0x03);

TEST(DescribeGlyph, RowsOfRunsFromTheTopClosedByZeroThenMinusOne) {
    const Bitmap glyph = test::Draw({".##.", "....", ".#.#"}, INK, 0);
    EXPECT_EQ(DescribeGlyph(glyph, 0x000000),
              (GlyphDescription{1, 2, 1, 0, 4, 0, 1, 1, 1, 1, 0, -1}));
}

TEST(DescribeGlyph, OnlyTheExactPaperColourIsPaper) {
    const Bitmap glyph = test::Draw({".#."}, Xrgb(0, 0, 1), Xrgb(0, 0, 0));
    EXPECT_EQ(DescribeGlyph(glyph, Rgb(0, 0, 0)), (GlyphDescription{1, 1, 1, 0, -1}));
    EXPECT_EQ(DescribeGlyph(glyph, Rgb(0, 0, 1)), (GlyphDescription{1, 1, 1, 0, -1}));
    EXPECT_EQ(DescribeGlyph(glyph, Rgb(9, 9, 9)), (GlyphDescription{3, 0, -1}));
}

TEST(TemplateCharacter, CodesMapToCharacters) {
    const std::pair<int32_t, char> cases[] = {{-9999, '0'}, {-1, '1'}, {-9, '9'},
                                              {-97, 'a'},   {-122, 'z'}, {-42, '*'}};
    for (auto [code, c] : cases) EXPECT_EQ(TemplateCharacter(code), c) << code;
}

// Lays both run lists out as pixels and counts, the way the score is defined.
int32_t PixelOverlap(const std::vector<std::vector<bool>>& a, const std::vector<std::vector<bool>>& b) {
    int32_t overlap = 0;
    for (std::size_t r = 0; r < std::min(a.size(), b.size()); ++r)
        for (std::size_t c = 0; c < std::min(a[r].size(), b[r].size()); ++c) overlap += a[r][c] && b[r][c];
    return overlap;
}

struct RandomGlyph {
    std::vector<int32_t> runs;  // rows of runs, closed by -1
    std::vector<std::vector<bool>> pixels;
    int32_t ink = 0;
};

RandomGlyph MakeRandom(std::mt19937& rng) {
    std::uniform_int_distribution<int> rows(0, 8), runs(0, 5), length(1, 4);
    RandomGlyph g;
    for (int r = rows(rng); r > 0; --r) {
        std::vector<bool> line;
        bool ink = false;
        for (int n = runs(rng); n > 0; --n, ink = !ink) {
            const int len = length(rng);
            g.runs.push_back(len);
            line.insert(line.end(), std::size_t(len), ink);
            if (ink) g.ink += len;
        }
        g.runs.push_back(0);
        g.pixels.push_back(line);
    }
    g.runs.push_back(-1);
    return g;
}

TEST(InkOverlap, WalkingRunsAgreesWithLayingOutPixels) {
    std::mt19937 rng(42);
    for (int i = 0; i < 5000; ++i) {
        const RandomGlyph a = MakeRandom(rng), b = MakeRandom(rng);
        ASSERT_EQ(InkOverlap(a.runs.data(), b.runs.data()), PixelOverlap(a.pixels, b.pixels)) << i;
        ASSERT_EQ(InkOf(a.runs.data()), a.ink) << i;
    }
}

TEST(InkFromRow, SumsTheInkOfEachRowAndTheRowsBelow) {
    const GlyphDescription glyph = {1, 2, 1, 0, 4, 0, 1, 1, 1, 3, 0, -1};
    EXPECT_EQ(InkFromRow(glyph), (std::vector<int32_t>{6, 4, 4, 0}));
}

// Templates drawn at random against random glyphs: the set's pruned search must pick what
// scoring every template in table order picks.
TEST(TemplateSet, BestMatchAgreesWithScoringEveryTemplate) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> threshold(0, 100);
    for (int i = 0; i < 500; ++i) {
        std::vector<int32_t> table = {2005, threshold(rng), 0};
        std::vector<RandomGlyph> templates;
        for (int t = 0; t < 12; ++t) {
            templates.push_back(MakeRandom(rng));
            table.insert(table.end(), templates.back().runs.begin(), templates.back().runs.end() - 1);
            table.push_back(-('a' + t));
        }
        table.push_back(2000);
        const RandomGlyph glyph = MakeRandom(rng);

        char expected = '.';
        int32_t best = 0;
        for (int t = 0; t < 12; ++t) {
            const int32_t score = OverlapScore(PixelOverlap(glyph.pixels, templates[std::size_t(t)].pixels),
                                               glyph.ink, templates[std::size_t(t)].ink);
            if (score >= table[1] && score > best) {
                expected = char('a' + t);
                best = score;
            }
        }
        ASSERT_EQ(TemplateSet(table, 2005).BestMatch(glyph.runs), expected) << i;
    }
}

TEST(OverlapScore, IsTruncatedPercentOfTheLargerInk) {
    struct Case {
        int32_t overlap, inkA, inkB, score;
    };
    const Case cases[] = {{100, 100, 100, 100}, {80, 80, 100, 80}, {74, 74, 100, 74}, {2, 3, 2, 66},
                          {0, 0, 0, 0},         {0, 5, 0, 0},
                          {29, 29, 100, 29}};  // single precision: 0.29f * 100 rounds to 29, a double gives 28
    for (const Case& c : cases) EXPECT_EQ(OverlapScore(c.overlap, c.inkA, c.inkB), c.score) << c.overlap;
}

}  // namespace
}  // namespace pz
