#include "imaging/capture.h"

#include <gtest/gtest.h>

#include <climits>

#include "imaging/colour_analysis.h"
#include "imaging/imaging_state.h"
#include "imaging/template_match.h"
#include "tests/imaging/screen_double.h"
#include "tests/imaging/test_pictures.h"

namespace pz {
namespace {

using test::Numbered;

constexpr WindowHandle GAME = 77;

class Capture : public ::testing::Test {
protected:
    void SetUp() override { state.windowSnapshot = Numbered(60, 40); }
    test::ScreenDouble screen{Numbered(200, 100)};
    ImagingState state;
    ImagingContext imaging{&screen, state};
};

TEST_F(Capture, RectangleIncludesItsRightColumnAndBottomRow) {
    const std::pair<Rect, BitmapExtent> cases[] = {
        {{10, 20, 10, 20}, {1, 1}}, {{0, 0, 99, 49}, {100, 50}}, {{100, 100, 900, 700}, {801, 601}}};
    for (const auto& [rect, size] : cases) {
        Bitmap out;
        EXPECT_TRUE(CaptureArea(imaging, test::ScreenDouble::ROOT, rect, out));
        EXPECT_EQ(BitmapSize(out), size);
    }
}

// Rectangles anywhere in the int range: sizes are worked out in 64 bits, and one too large
// to capture gives the null bitmap.
TEST_F(Capture, ExtremeRectanglesNeitherWrapNorAllocate) {
    constexpr int32_t MIN = INT32_MIN, MAX = INT32_MAX;
    const std::pair<Rect, int64_t> cases[] = {
        {{10, 20, 10, 20}, 1},
        {{5, 0, 4, 0}, 0},
        {{MAX - 9, MAX - 4, MAX, MAX}, 50},
        {{MIN, MIN, MIN + 1, MIN}, 2},
        {{0, 0, MAX, 0}, MAX_CAPTURE_PIXELS + 1},
        {{MIN, MIN, MAX, MAX}, MAX_CAPTURE_PIXELS + 1},
        {{0, 0, 16383, 16383}, MAX_CAPTURE_PIXELS},
    };
    for (const auto& [rect, pixels] : cases) {
        EXPECT_EQ(CapturePixels(rect), pixels) << rect.left << "," << rect.top << "," << rect.right;
        Bitmap out;
        if (pixels <= MAX_CAPTURE_PIXELS) continue;  // the fits are checked cheaply above
        EXPECT_TRUE(CropBitmap(state.windowSnapshot, rect, out));
        EXPECT_TRUE(out.IsNull());
    }
    Bitmap far;
    EXPECT_TRUE(CropBitmap(state.windowSnapshot, Rect{MAX - 9, MAX - 4, MAX, MAX}, far));
    EXPECT_EQ(BitmapSize(far), (BitmapExtent{10, 5}));
    EXPECT_EQ(far.Pixel(9, 4), 0u);
}

TEST_F(Capture, DesktopReadsTheScreenOtherWindowsTheSnapshot) {
    Bitmap fromScreen, fromSnapshot;
    CaptureArea(imaging, test::ScreenDouble::ROOT, Rect{150, 5, 151, 5}, fromScreen);
    CaptureArea(imaging, GAME, Rect{50, 5, 51, 5}, fromSnapshot);
    EXPECT_EQ(screen.captures, 1);
    EXPECT_EQ(fromScreen.Pixel(1, 0), Numbered(200, 100).Pixel(151, 5));
    EXPECT_EQ(fromSnapshot.Pixel(1, 0), Numbered(60, 40).Pixel(51, 5));
}

TEST_F(Capture, FailedScreenCopyStillDeliversABitmap) {
    screen.failCaptures = true;
    Bitmap out;
    EXPECT_FALSE(CaptureArea(imaging, test::ScreenDouble::ROOT, Rect{0, 0, 3, 2}, out));
    EXPECT_EQ(BitmapSize(out), (BitmapExtent{4, 3}));
}

// Also into an earlier picture of the crop's size, whose memory is reused: none of its pixels stay.
TEST_F(Capture, CropOutsideTheSourceIsBlack) {
    for (Bitmap out : {Bitmap(), test::Filled(4, 2, Xrgb(9, 9, 9))}) {
        EXPECT_TRUE(CropBitmap(Numbered(60, 40), Rect{58, -1, 61, 0}, out));
        EXPECT_EQ(out.Pixel(0, 0), 0u);
        EXPECT_EQ(out.Pixel(0, 1), Numbered(60, 40).Pixel(58, 0));
        EXPECT_EQ(out.Pixel(1, 1), Numbered(60, 40).Pixel(59, 0));
        EXPECT_EQ(out.Pixel(2, 1), 0u);
    }
}

TEST_F(Capture, ReversedOrAbsurdRectangleGivesTheNullBitmap) {
    for (const Rect& rect : {Rect{10, 0, 5, 4}, Rect{0, 0, 100000, 100000}, Rect{-2000000000, 0, 2000000000, 0}}) {
        Bitmap out = Numbered(2, 2);
        EXPECT_TRUE(CropBitmap(Numbered(60, 40), rect, out));
        EXPECT_TRUE(out.IsNull());
    }
    Point found{-3, -3};
    EXPECT_FALSE(FindTemplateBitmap(imaging, GAME, Numbered(1, 1), found, Rect{10, 0, 5, 4}));
    EXPECT_EQ(found, (Point{-3, -3}));
}

TEST_F(Capture, FoundCentreIsInTheRectanglesCoordinates) {
    Bitmap tmpl;
    CropBitmap(state.windowSnapshot, Rect{40, 30, 42, 32}, tmpl);
    Point found;
    ASSERT_TRUE(FindTemplateBitmap(imaging, GAME, tmpl, found, Rect{30, 20, 59, 39}));
    EXPECT_EQ(found, (Point{41, 31}));
    ASSERT_TRUE(FindTemplateBitmapApprox(imaging, GAME, tmpl, found, Rect{35, 25, 45, 35}, 10));
    EXPECT_EQ(found, (Point{41, 31}));
    EXPECT_FALSE(FindTemplateBitmap(imaging, GAME, tmpl, found, Rect{0, 0, 41, 41}));
}

TEST_F(Capture, AreaPartlyOutsideTheSnapshotIsSearchedWithBlackOutside) {
    state.windowSnapshot = test::Filled(20, 20, Xrgb(50, 50, 50));
    Bitmap tmpl = test::Filled(2, 1, 0);
    tmpl.SetPixel(0, 0, Xrgb(50, 50, 50));  // grey, then black beyond the right edge
    Point found;
    ASSERT_TRUE(FindTemplateBitmap(imaging, GAME, tmpl, found, Rect{10, 10, 25, 12}));
    EXPECT_EQ(found, (Point{20, 10}));
}

TEST_F(Capture, CountColourPixelsCountsTheCapturedArea) {
    state.windowSnapshot = test::Filled(20, 20, Xrgb(1, 2, 3));
    EXPECT_EQ(CountColourPixels(imaging, GAME, Rgb(1, 2, 3), Rect{0, 0, 4, 1}, 0), 10);
    EXPECT_EQ(CountColourPixels(imaging, GAME, Rgb(0, 0, 0), Rect{18, 0, 21, 0}, 0), 2);
}

}  // namespace
}  // namespace pz
