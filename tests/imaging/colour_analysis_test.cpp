#include "imaging/colour_analysis.h"

#include <gtest/gtest.h>

#include "imaging/imaging_state.h"
#include "tests/imaging/test_pictures.h"

namespace pz {
namespace {

using test::Filled;

TEST(CountColourMatches, ToleranceIsInclusiveAndNegativeCountsNothing) {
    Bitmap b = Filled(4, 1, Xrgb(100, 100, 100));
    b.SetPixel(1, 0, Xrgb(105, 100, 100));
    b.SetPixel(2, 0, Xrgb(100, 94, 100));
    b.SetPixel(3, 0, Xrgb(0, 0, 0));
    EXPECT_EQ(CountColourMatches(b, Rgb(100, 100, 100), 5), 2);
    EXPECT_EQ(CountColourMatches(b, Rgb(100, 100, 100), 6), 3);
    EXPECT_EQ(CountColourMatches(b, Rgb(100, 100, 100), 0), 1);
    EXPECT_EQ(CountColourMatches(b, Rgb(100, 100, 100), -1), 0);
    EXPECT_EQ(CountColourMatches(Bitmap(), Rgb(0, 0, 0), 255), 0);
}

TEST(CountColourMatches, ColourRefKeepsRedInTheLowByte) {
    const Bitmap b = Filled(2, 2, Xrgb(0x5F, 0x3C, 0x03));
    EXPECT_EQ(CountColourMatches(b, 0x033C5F, 0), 4);
    EXPECT_EQ(CountColourMatches(b, 0x5F3C03, 0), 0);
}

// Qualifying pixels at (4, 7), (4, 2), (9, 0) and (6, 9) in a 12 x 10 picture.
class ColourExtent : public ::testing::Test {
protected:
    void SetUp() override {
        picture = Filled(12, 10, Xrgb(0, 0, 0));
        for (Point p : {Point{4, 7}, Point{4, 2}, Point{9, 0}, Point{6, 9}})
            picture.SetPixel(p.x, p.y, Xrgb(200, 10, 10));
    }
    void TearDown() override { Imaging().matchTolerance = 0; }
    Bitmap picture;
};

TEST_F(ColourExtent, EachAxisAndEndFindsItsExtremePixel) {
    struct Case {
        int32_t axis, fromEnd;
        bool inclusive;
        Rect area;
        Point expected;
    };
    const Case cases[] = {
        {0, 0, false, {0, 0, 12, 10}, {4, 2}},  {0, 1, false, {0, 0, 12, 10}, {9, 0}},
        {1, 0, false, {0, 0, 12, 10}, {9, 0}},  {1, 1, false, {0, 0, 12, 10}, {6, 9}},
        {1, 1, false, {0, 0, 12, 9}, {4, 7}},   {1, 1, true, {0, 0, 12, 9}, {6, 9}},
        {0, 1, false, {0, 0, 9, 10}, {6, 9}},   {0, 0, false, {5, 0, 99, 99}, {6, 9}},
        {1, 0, false, {0, 1, 5, 10}, {4, 2}},   {2, 0, false, {0, 0, 12, 10}, {-1, -1}},
        {0, 2, false, {0, 0, 12, 10}, {-1, -1}}, {1, 0, false, {0, 3, 4, 10}, {-1, -1}},
        {1, 1, false, {-5, -5, 5, 5}, {4, 2}},  // negative left and top start at the edge
    };
    for (const Case& c : cases) {
        Point out{99, 99};
        const bool found = FindColourPixel(picture, Rgb(200, 10, 10), out, c.area.left, c.area.top,
                                           c.area.right, c.area.bottom, c.axis, c.fromEnd, c.inclusive);
        EXPECT_EQ(out, c.expected) << c.axis << c.fromEnd << " " << c.area.left << "," << c.area.top;
        EXPECT_EQ(found, c.expected.x != -1);
    }
}

TEST_F(ColourExtent, StartAtTheEdgeLeavesOutUnwritten) {
    Point out{99, 99};
    EXPECT_FALSE(FindColourPixel(picture, Rgb(200, 10, 10), out, 12, 0, 20, 10, 0, 0, false));
    EXPECT_FALSE(FindColourPixel(picture, Rgb(200, 10, 10), out, 0, 10, 12, 20, 1, 0, false));
    EXPECT_EQ(out, (Point{99, 99}));
}

TEST_F(ColourExtent, UsesMatchTolerance) {
    Point out;
    EXPECT_FALSE(FindColourPixel(picture, Rgb(210, 10, 10), out, 0, 0, 12, 10, 1, 0, false));
    Imaging().matchTolerance = 10;
    EXPECT_TRUE(FindColourPixel(picture, Rgb(210, 10, 10), out, 0, 0, 12, 10, 1, 0, false));
}

TEST(IsolateColour, NearPixelsBecomeKeepAndTheRestOther) {
    Bitmap b = Filled(3, 1, Xrgb(0x5F, 0x3C, 0x03));
    b.SetPixel(1, 0, Xrgb(0x5F + 15, 0x3C, 0x03));
    b.SetPixel(2, 0, Xrgb(0x5F + 16, 0x3C, 0x03));
    Bitmap result;
    ASSERT_TRUE(IsolateColour(b, 0x033C5F, 0x000000, result, 15));
    EXPECT_EQ(result.Pixel(0, 0), Xrgb(0x5F, 0x3C, 0x03));
    EXPECT_EQ(result.Pixel(1, 0), Xrgb(0x5F, 0x3C, 0x03));
    EXPECT_EQ(result.Pixel(2, 0), 0u);
}

TEST(IsolateColour, NothingNearStillDeliversAnAllOtherBitmap) {
    Bitmap b = Filled(2, 2, Xrgb(1, 2, 3));
    ASSERT_FALSE(IsolateColour(b, Rgb(200, 0, 0), Rgb(9, 9, 9), b, 10));  // replaces its source
    EXPECT_EQ(b, Filled(2, 2, Xrgb(9, 9, 9)));
}

TEST(IsolateColour, PaletteImageIsWrittenThroughNearestEntries) {
    CxImage image;
    image.Create(2, 1, 8);
    image.ColourTable()[1] = RgbQuad{0, 0, 250, 0};
    image.ColourTable()[2] = RgbQuad{0, 0, 90, 0};
    image.RowData(0)[0] = 1;
    image.RowData(0)[1] = 2;
    EXPECT_EQ(IsolateColour(image, Rgb(255, 0, 0), Rgb(0, 0, 0), 5), 1);
    EXPECT_EQ(image.RowData(0)[0], 1);  // nearest to keep
    EXPECT_EQ(image.RowData(0)[1], 0);  // nearest to other
}

}  // namespace
}  // namespace pz
