#include "imaging/template_match.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "imaging/capture.h"
#include "imaging/imaging_state.h"
#include "imaging/template_search.h"
#include "tests/imaging/test_pictures.h"

namespace pz {
namespace {

using test::Filled;
using test::Numbered;
using test::Paste;

// The analysis state the searches read their matchTolerance from.
class TemplateSearch : public ::testing::Test {
protected:
    ImagingState imaging;
};

TEST_F(TemplateSearch, CentreIsTopLeftPlusHalfTheTemplate) {
    const Bitmap area = Numbered(40, 30);
    Bitmap tmpl;
    CropBitmap(area, Rect{10, 20, 14, 23}, tmpl);  // 5 x 4
    Point found{-7, -7};
    ASSERT_TRUE(MatchTemplate(imaging, area, tmpl, found));
    EXPECT_EQ(found, (Point{12, 22}));
}

TEST_F(TemplateSearch, HigherOccurrenceWinsOverLeftOne) {
    const Bitmap mark = Numbered(4, 4);
    Bitmap area = Filled(50, 20, Xrgb(250, 250, 250));
    Paste(area, mark, 2, 9);
    Paste(area, mark, 30, 5);
    Point found;
    ASSERT_TRUE(MatchTemplate(imaging, area, mark, found));
    EXPECT_EQ(found, (Point{32, 7}));
}

TEST_F(TemplateSearch, TemplateOfAreaSizeIsTriedOnceAndLargerNever) {
    const Bitmap area = Numbered(6, 5);
    Point found{-1, -1};
    ASSERT_TRUE(MatchTemplate(imaging, area, area, found));
    EXPECT_EQ(found, (Point{3, 2}));

    const Point untouched{-5, -6};
    found = untouched;
    EXPECT_FALSE(MatchTemplate(imaging, area, Numbered(7, 5), found));
    EXPECT_FALSE(MatchTemplateApprox(imaging, area, Numbered(6, 6), found, 100));
    EXPECT_FALSE(MatchTemplate(imaging, area, Bitmap(), found));
    EXPECT_EQ(found, untouched);
}

TEST_F(TemplateSearch, ToleranceIsPerChannelAndInclusive) {
    struct Case {
        int32_t tolerance;
        uint32_t areaPixel;
        bool found;
    };
    const Case cases[] = {
        {45, Xrgb(145, 55, 100), true},
        {45, Xrgb(146, 100, 100), false},
        {45, Xrgb(100, 100, 54), false},
        {0, Xrgb(100, 100, 100), true},
        {0, Xrgb(100, 101, 100), false},
        {300, Xrgb(255, 0, 255), true},
        {-1, Xrgb(100, 100, 100), false},
    };
    const Bitmap tmpl = Filled(1, 1, Xrgb(100, 100, 100));
    for (const Case& c : cases) {
        imaging.matchTolerance = c.tolerance;
        Point found;
        EXPECT_EQ(MatchTemplate(imaging, Filled(9, 3, c.areaPixel), tmpl, found), c.found) << c.tolerance;
    }
}

TEST_F(TemplateSearch, BudgetIsPercentOfTemplatePixelsTruncated) {
    struct Case {
        int32_t percent;
        int32_t pixels;
        int32_t budget;
    };
    const Case cases[] = {{15, 100, 15}, {1, 100, 1}, {0, 100, 0}, {10, 361, 36},
                          {15, 529, 79}, {33, 3, 0},  {100, 7, 7},  {150, 10, 15}};
    for (const Case& c : cases) EXPECT_EQ(MismatchBudget(c.percent, c.pixels), c.budget) << c.percent;
}

TEST_F(TemplateSearch, MismatchesWithinTheBudgetArePassedOver) {
    const Bitmap tmpl = Filled(10, 10, Xrgb(9, 9, 9));
    for (int32_t wrong : {0, 1, 14, 15, 16}) {
        Bitmap area = Filled(12, 12, Xrgb(200, 0, 0));
        Paste(area, tmpl, 1, 2);
        for (int32_t i = 0; i < wrong; ++i) area.SetPixel(1 + i % 10, 2 + i / 10, Xrgb(0, 0, 0));
        Point found;
        EXPECT_EQ(MatchTemplateApprox(imaging, area, tmpl, found, 15), wrong <= 15) << wrong;
        EXPECT_EQ(MatchTemplateApprox(imaging, area, tmpl, found, 1), wrong <= 1) << wrong;
        EXPECT_EQ(MatchTemplateApprox(imaging, area, tmpl, found, 0), wrong == 0) << wrong;
        EXPECT_EQ(MatchTemplate(imaging, area, tmpl, found), wrong == 0) << wrong;
    }
}

// The rule, one candidate and one pixel at a time.
bool PlainMatch(const Bitmap& area, const Bitmap& tmpl, int32_t t, int32_t budget, Point& out) {
    auto near = [t](uint32_t a, uint32_t b) {
        for (int s = 0; s < 24; s += 8)
            if (std::abs(int32_t((a >> s) & 255) - int32_t((b >> s) & 255)) > t) return false;
        return true;
    };
    for (int32_t y = 0; y + tmpl.Height() <= area.Height(); ++y)
        for (int32_t x = 0; x + tmpl.Width() <= area.Width(); ++x) {
            int32_t misses = 0;
            for (int32_t r = 0; r < tmpl.Height() && misses <= budget; ++r)
                for (int32_t c = 0; c < tmpl.Width() && misses <= budget; ++c)
                    misses += !near(area.Pixel(x + c, y + r), tmpl.Pixel(c, r));
            if (misses <= budget) {
                out = {x + tmpl.Width() / 2, y + tmpl.Height() / 2};
                return true;
            }
        }
    return false;
}

// Random pictures of few colour levels, so that near matches are common; every third
// template is cut from its area's bottom-right corner, so that many are found.
void ExpectAgreementWithPlainRule(FirstFitInRowFn kernel, bool publicPath) {
    ImagingState imaging;
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> size(1, 9), areaSize(1, 40), percent(0, 60), tol(0, 120);
    int found = 0;
    for (int i = 0; i < 3000; ++i) {
        const int levels = 2 + i % 4;
        const Bitmap area = test::Random(rng, areaSize(rng), areaSize(rng), levels);
        Bitmap tmpl = test::Random(rng, size(rng), size(rng), levels);
        if (i % 3 == 0 && tmpl.Width() <= area.Width() && tmpl.Height() <= area.Height()) {
            CropBitmap(area, Rect{area.Width() - tmpl.Width(), area.Height() - tmpl.Height(),
                                  area.Width() - 1, area.Height() - 1}, tmpl);
        }
        const int32_t p = i % 5 == 0 ? 0 : percent(rng);
        const int32_t t = i % 50 == 0 ? 300 : tol(rng);
        const int32_t budget = MismatchBudget(p, tmpl.Width() * tmpl.Height());
        Point expected{-1, -1}, actual{-1, -1};
        const bool plain = PlainMatch(area, tmpl, t, budget, expected);
        if (publicPath) {
            imaging.matchTolerance = t;
            ASSERT_EQ(MatchTemplateApprox(imaging, area, tmpl, actual, p), plain) << i;
        } else {
            Point topLeft;
            ASSERT_EQ(SearchTemplate(XrgbView::Of(area), XrgbView::Of(tmpl), t, budget, topLeft, kernel), plain) << i;
            if (plain) actual = {topLeft.x + tmpl.Width() / 2, topLeft.y + tmpl.Height() / 2};
        }
        ASSERT_EQ(actual, expected) << i;
        found += plain;
    }
    EXPECT_GT(found, 300);  // the cases must exercise both outcomes
    EXPECT_LT(found, 2700);
}

TEST_F(TemplateSearch, FastSearchAgreesWithThePlainRule) {
    ExpectAgreementWithPlainRule(nullptr, true);
    for (const SearchKernel& kernel : SearchKernels()) {
        SCOPED_TRACE(kernel.name);
        ExpectAgreementWithPlainRule(kernel.firstFitInRow, false);
    }
}

TEST_F(TemplateSearch, PaletteImagesCompareExactlyWithoutBudget) {
    CxImage area, tmpl;
    area.Create(4, 1, 8);
    tmpl.Create(2, 1, 8);
    for (CxImage* image : {&area, &tmpl}) {
        image->ColourTable()[1] = RgbQuad{0, 0, 100, 0};
        image->ColourTable()[2] = RgbQuad{0, 0, 101, 0};
    }
    const uint8_t areaIndices[] = {2, 1, 1, 0};
    std::memcpy(area.RowData(0), areaIndices, 4);
    const uint8_t tmplIndices[] = {1, 1};
    std::memcpy(tmpl.RowData(0), tmplIndices, 2);
    imaging.matchTolerance = 45;
    Point found;
    ASSERT_TRUE(MatchTemplate(imaging, area, tmpl, found));
    EXPECT_EQ(found, (Point{2, 0}));
    tmpl.RowData(0)[1] = 2;  // 101 instead of 100: near, but not equal
    EXPECT_FALSE(MatchTemplateApprox(imaging, area, tmpl, found, 100));
}

}  // namespace
}  // namespace pz
