// Page pixels and window pixels at a device scale: a page drawn enlarged pixel for pixel
// comes back unchanged wherever its first pixel lies, and page places map onto the window
// pixels that show them.
#include <gtest/gtest.h>

#include <ostream>

#include "imaging/page_scale.h"

namespace pz {
namespace {

struct Case {
    DeviceScale scale;
    Point origin;  // where the page's first pixel lies in the window
};

// Firefox's 175 %: the game's 848 x 600 canvas on 1496 x 1059 device pixels.
constexpr DeviceScale FIREFOX_175{{1496, 848}, {1059, 600}};

const Case CASES[] = {
    {ScaleOfPercent(125), {0, 0}},   {ScaleOfPercent(150), {0, 0}},  {ScaleOfPercent(175), {0, 0}},
    {ScaleOfPercent(200), {0, 0}},   {ScaleOfPercent(125), {1, 20}}, {ScaleOfPercent(150), {1, 20}},
    {ScaleOfPercent(175), {3, 87}},  {ScaleOfPercent(200), {8, 87}}, {ScaleOfPercent(125), {7, 101}},
    {FIREFOX_175, {0, 0}},           {FIREFOX_175, {1, 126}},        {FIREFOX_175, {5, 71}},
};

std::ostream& operator<<(std::ostream& m, const Case& c) {
    return m << c.scale.x.device << "/" << c.scale.x.page << " by " << c.scale.y.device << "/" << c.scale.y.page
             << " at " << c.origin.x << "," << c.origin.y;
}

Bitmap NumberedPage(int32_t width, int32_t height) {
    Bitmap page(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) page.SetPixel(x, y, uint32_t(y * 1000 + x + 1));
    return page;
}

// The page pixel a device pixel (counted from the page's first) shows one way: the one under
// its centre, or with corners the one under its top-left corner.
int32_t PagePixel(int32_t device, const ScaleRatio& r, bool corners) {
    return corners ? device * r.page / r.device : (2 * device + 1) * r.page / (2 * r.device);
}

// The window length that shows pageLength page pixels from origin, and a little more.
int32_t WindowLength(int32_t origin, int32_t pageLength, const ScaleRatio& r) {
    return origin + pageLength * r.device / r.page + 3;
}

// A window showing the page at origin, each device pixel taking the page pixel under its
// centre, as a browser enlarges a page drawn with smoothing off, or with corners the one
// under its top-left corner, as another browser enlarges a canvas.
Bitmap Enlarged(const Bitmap& page, const Case& c, int32_t windowWidth, int32_t windowHeight, bool corners = false) {
    Bitmap window(windowWidth, windowHeight);
    for (int32_t y = c.origin.y; y < windowHeight; ++y) {
        const int32_t py = PagePixel(y - c.origin.y, c.scale.y, corners);
        if (py >= page.Height()) break;
        for (int32_t x = c.origin.x; x < windowWidth; ++x) {
            const int32_t px = PagePixel(x - c.origin.x, c.scale.x, corners);
            if (px >= page.Width()) break;
            window.SetPixel(x, y, page.Pixel(px, py));
        }
    }
    return window;
}

// The page coordinates of the page's first pixel.
Point PageStart(const Case& c) {
    return {c.origin.x * c.scale.x.page / c.scale.x.device, c.origin.y * c.scale.y.page / c.scale.y.device};
}

TEST(PageScale, AnEnlargedPageComesBackPixelForPixel) {
    const Bitmap page = NumberedPage(61, 37);
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << c);
        const PageScale scale = ScaleWithPageAt(c.scale, c.origin);
        const Bitmap window = Enlarged(page, c, WindowLength(c.origin.x, 61, c.scale.x), WindowLength(c.origin.y, 37, c.scale.y));
        const Bitmap back = ResampleWindow(window, scale);
        const Point start = PageStart(c);
        ASSERT_GE(back.Width(), start.x + page.Width());
        ASSERT_GE(back.Height(), start.y + page.Height());
        for (int32_t y = 0; y < page.Height(); ++y)
            for (int32_t x = 0; x < page.Width(); ++x) ASSERT_EQ(back.Pixel(start.x + x, start.y + y), page.Pixel(x, y));
    }
}

// Only the areas asked for are made, each as the whole picture has it; an area reaching past
// the page is cut at its edge.
TEST(PageScale, AreasResampledAloneMatchTheWholePicture) {
    const Bitmap page = NumberedPage(61, 37);
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << c);
        const PageScale scale = ScaleWithPageAt(c.scale, c.origin);
        const Bitmap window = Enlarged(page, c, 120, 90);
        const Bitmap whole = ResampleWindow(window, scale);
        Bitmap parts(whole.Width(), whole.Height());
        const uint32_t untouched = 0xabcdef;
        for (int32_t y = 0; y < parts.Height(); ++y)
            for (int32_t x = 0; x < parts.Width(); ++x) parts.SetPixel(x, y, untouched);
        const Rect inside{3, 4, 20, 10}, past{whole.Width() - 5, 20, whole.Width() + 30, 200};
        ResampleWindowAreas(window, scale, {inside, past}, parts);
        ASSERT_EQ(parts.Width(), whole.Width());
        ASSERT_EQ(parts.Height(), whole.Height());
        auto in = [](const Rect& r, int32_t x, int32_t y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; };
        for (int32_t y = 0; y < parts.Height(); ++y)
            for (int32_t x = 0; x < parts.Width(); ++x)
                ASSERT_EQ(parts.Pixel(x, y), in(inside, x, y) || in(past, x, y) ? whole.Pixel(x, y) : untouched) << x << "," << y;
    }
}

TEST(PageScale, PagePlacesMapToTheWindowPixelsThatShowThem) {
    const Bitmap page = NumberedPage(61, 37);
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << c);
        const PageScale scale = ScaleWithPageAt(c.scale, c.origin);
        const Bitmap window = Enlarged(page, c, 200, 200);
        const Point start = PageStart(c);
        for (const Point p : {Point{0, 0}, Point{30, 17}, Point{60, 36}}) {
            const Point at = PageToWindow(scale, Point{start.x + p.x, start.y + p.y});
            EXPECT_EQ(window.Pixel(at.x, at.y), page.Pixel(p.x, p.y));
        }
        // A rectangle's window pixels show just its page pixels, and map back to it.
        const Rect r{start.x + 10, start.y + 5, start.x + 20, start.y + 9};
        const Rect w = PageToWindow(scale, r);
        EXPECT_EQ(window.Pixel(w.left, w.top), page.Pixel(10, 5));
        EXPECT_EQ(window.Pixel(w.right, w.bottom), page.Pixel(20, 9));
        EXPECT_EQ(WindowToPage(scale, w), r);
        // As a click area, its right and bottom are edges: points clicked in its window area
        // show page pixels inside it, a page pixel in from its edges.
        const Rect a = PageAreaToWindow(scale, r);
        EXPECT_EQ(window.Pixel(a.left, a.top), page.Pixel(11, 6));
        EXPECT_EQ(window.Pixel(a.right - 1, a.bottom - 1), page.Pixel(18, 7));
    }
}

// Where the device pixel under a page pixel's centre may show the page pixel before it (1.25,
// Firefox's 175 %),
// a page enlarged by corners comes back on the later grid, and is clicked inside its areas.
TEST(PageScale, APageEnlargedByCornersComesBackOnTheLaterGrid) {
    const Bitmap page = NumberedPage(61, 37);
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << c);
        const Bitmap window = Enlarged(page, c, 200, 200, true);
        PageScale scale = ScaleWithPageAt(c.scale, c.origin), later;
        const bool twoGrids = CornerSampledGrid(scale, later);
        EXPECT_EQ(twoGrids, c.scale == ScaleOfPercent(125) || c.scale == FIREFOX_175);
        if (twoGrids) scale = later;
        const Bitmap back = ResampleWindow(window, scale);
        const Rect first = WindowToPage(scale, {c.origin.x, c.origin.y, c.origin.x, c.origin.y});
        const Point start{first.left, first.top};
        ASSERT_GE(back.Width(), start.x + page.Width());
        ASSERT_GE(back.Height(), start.y + page.Height());
        for (int32_t y = 0; y < page.Height(); ++y)
            for (int32_t x = 0; x < page.Width(); ++x) ASSERT_EQ(back.Pixel(start.x + x, start.y + y), page.Pixel(x, y));
        // The area's corners show page pixels inside it (NumberedPage numbers them).
        const Rect a = PageAreaToWindow(scale, {start.x + 10, start.y + 5, start.x + 20, start.y + 9});
        for (const Point corner : {Point{a.left, a.top}, Point{a.right - 1, a.bottom - 1}}) {
            const uint32_t shown = window.Pixel(corner.x, corner.y) - 1;
            EXPECT_TRUE(shown % 1000 >= 10 && shown % 1000 < 20 && shown / 1000 >= 5 && shown / 1000 < 9) << shown;
        }
    }
    PageScale other;
    EXPECT_FALSE(CornerSampledGrid(ScaleWithPageAt(ScaleOfPercent(UNIT_SCALE), {1, 20}), other));
}

TEST(PageScale, TheUnitScaleLeavesEverythingAlone) {
    const PageScale unit = ScaleWithPageAt(ScaleOfPercent(UNIT_SCALE), {8, 87});
    EXPECT_TRUE(unit.IsUnit());
    const Rect r{-5, 3, 900, 700};
    EXPECT_EQ(PageToWindow(unit, r), r);
    EXPECT_EQ(PageAreaToWindow(unit, r), r);
    EXPECT_EQ(WindowToPage(unit, r), r);
    EXPECT_EQ(PageLength(unit, 1050, false), 1050);
}

// Scales are shown as whole hundredths, rounded where a browser's is none.
TEST(PageScale, PercentsAreRounded) {
    EXPECT_EQ(ScaleOfPercent(125).Percent(), 125);
    EXPECT_EQ(FIREFOX_175.Percent(), 176);
    EXPECT_EQ(ScaleWithPageAt(FIREFOX_175, {3, 87}).Percent(), 176);
}

}  // namespace
}  // namespace pz
