#include "imaging/trans_bmp.h"

#include <gtest/gtest.h>

#include "tests/imaging/test_pictures.h"

namespace pz {
namespace {

using test::Filled;

constexpr uint32_t WHITE = Xrgb(255, 255, 255);
constexpr uint32_t GROUND = Xrgb(10, 20, 30);

TEST(CTransBmp, OnlyExactWhiteLeavesTheDestination) {
    Bitmap picture = Filled(3, 1, WHITE);
    picture.SetPixel(1, 0, Xrgb(255, 255, 254));
    picture.SetPixel(2, 0, Xrgb(0, 0, 0));
    Bitmap dest = Filled(5, 2, GROUND);
    CTransBmp(picture).DrawTransparent(dest, 1, 1);
    EXPECT_EQ(dest.Pixel(1, 1), GROUND);
    EXPECT_EQ(dest.Pixel(2, 1), Xrgb(255, 255, 254));
    EXPECT_EQ(dest.Pixel(3, 1), 0u);
    EXPECT_EQ(dest.Pixel(2, 0), GROUND);
}

TEST(CTransBmp, AllWhiteDrawsNothing) {
    Bitmap dest = Filled(4, 4, GROUND);
    CTransBmp(Filled(4, 4, WHITE)).DrawTransparent(dest, 0, 0);
    EXPECT_EQ(dest, Filled(4, 4, GROUND));
}

TEST(CTransBmp, StretchCoversTheWholeTargetArea) {
    Bitmap picture = Filled(10, 10, Xrgb(200, 0, 0));
    picture.SetPixel(9, 9, WHITE);
    Bitmap dest = Filled(30, 30, GROUND);
    CTransBmp(picture).StretchDrawTransparent(dest, 5, 6, 20, 20);
    int red = 0;
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 30; ++x) {
            const bool inside = x >= 5 && x < 25 && y >= 6 && y < 26;
            const bool whiteCorner = x >= 23 && x < 25 && y >= 24 && y < 26;
            const uint32_t expected = inside && !whiteCorner ? Xrgb(200, 0, 0) : GROUND;
            red += dest.Pixel(x, y) == Xrgb(200, 0, 0);
            ASSERT_EQ(dest.Pixel(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(red, 400 - 4);
}

TEST(CTransBmp, DrawingPastTheEdgesIsClipped) {
    Bitmap dest = Filled(3, 3, GROUND);
    CTransBmp(test::Numbered(4, 4)).DrawTransparent(dest, -2, 1);
    EXPECT_EQ(dest.Pixel(0, 1), test::Numbered(4, 4).Pixel(2, 0));
    EXPECT_EQ(dest.Pixel(2, 2), GROUND);
    CTransBmp().DrawTransparent(dest, 0, 0);
}

}  // namespace
}  // namespace pz
