#include "imaging/cx_image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace pz {
namespace {

struct DepthCase {
    uint32_t requested;
    uint16_t stored;
    uint32_t colours;
};

TEST(CxImage, RequestedDepthIsStoredAsOneOfFour) {
    const DepthCase cases[] = {{0, 1, 2},  {1, 1, 2},  {2, 4, 16},  {4, 4, 16},  {5, 8, 256},
                               {8, 8, 256}, {15, 24, 0}, {16, 24, 0}, {32, 24, 0}};
    for (const DepthCase& c : cases) {
        CxImage image;
        ASSERT_NE(image.Create(3, 2, c.requested), nullptr) << c.requested;
        EXPECT_EQ(image.Header().biBitCount, c.stored) << c.requested;
        EXPECT_EQ(image.Header().biClrUsed, c.colours) << c.requested;
        EXPECT_EQ(image.HasPalette(), c.colours != 0);
    }
}

TEST(CxImage, RowStrideRoundsEachRowUpToFourBytes) {
    const std::pair<uint32_t, uint32_t> cases[] = {{1, 4}, {5, 16}, {6, 20}, {108, 324}};
    for (auto [width, stride] : cases) {
        CxImage image;
        image.Create(width, 1, 24);
        EXPECT_EQ(image.RowStride(), stride) << width;
    }
    CxImage mono;
    mono.Create(33, 1, 1);
    EXPECT_EQ(mono.RowStride(), 8u);
}

TEST(CxImage, BlockIsHeaderColourTableAndRows) {
    CxImage image;
    ASSERT_NE(image.Create(2, 2, 24), nullptr);
    EXPECT_EQ(image.BlockSize(), 56u);
    const BitmapInfoHeader& h = image.Header();
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biSizeImage, 16u);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biXPelsPerMeter, 3780);
    EXPECT_EQ(image.RowData(0), image.Block() + 40);

    CxImage palette;
    palette.Create(2, 2, 8);
    EXPECT_EQ(palette.BlockSize(), 40u + 1024u + 8u);
    EXPECT_EQ(palette.RowData(0), palette.Block() + 40 + 1024);
    EXPECT_EQ(palette.ColourTable()[255], RgbQuad{});
}

TEST(CxImage, ZeroSizeLeavesTheImageEmpty) {
    CxImage image;
    image.Create(4, 4, 24);
    EXPECT_EQ(image.Create(0, 10, 24), nullptr);
    EXPECT_EQ(image.Block(), nullptr);
    EXPECT_EQ(image.RowData(0), nullptr);
    EXPECT_TRUE(image.ToBitmap().IsNull());
}

TEST(CxImage, RowsAreStoredBottomUp) {
    Bitmap bitmap(2, 3);
    bitmap.SetPixel(1, 0, Xrgb(10, 20, 30));  // top line
    bitmap.SetPixel(0, 2, Xrgb(1, 2, 3));     // bottom line
    CxImage image;
    ASSERT_TRUE(image.CreateFromBitmap(bitmap));
    EXPECT_EQ(image.RowData(3), nullptr);
    const uint8_t* bottom = image.RowData(0);
    EXPECT_EQ((std::array{bottom[0], bottom[1], bottom[2]}), (std::array<uint8_t, 3>{3, 2, 1}));
    const uint8_t* top = image.RowData(2);
    EXPECT_EQ((std::array{top[3], top[4], top[5]}), (std::array<uint8_t, 3>{30, 20, 10}));
    EXPECT_EQ(image.ToBitmap(), bitmap);
}

TEST(CxImage, NullBitmapGivesNoImage) {
    CxImage image;
    EXPECT_FALSE(image.CreateFromBitmap(Bitmap()));
    EXPECT_EQ(image.Block(), nullptr);
}

// A 4-colour table in a 4-bit image: black, red, green, a second red.
void FillTable(CxImage& image) {
    RgbQuad* table = image.ColourTable();
    table[1] = RgbQuad{0, 0, 255, 0};
    table[2] = RgbQuad{0, 255, 0, 0};
    table[3] = RgbQuad{0, 0, 255, 0};
}

TEST(CxImage, PaletteIndexGoesToNearestEntryFirstOnTies) {
    CxImage image;
    image.Create(3, 1, 4);
    FillTable(image);
    EXPECT_EQ(image.NearestPaletteIndex(Rgb(255, 0, 0)), 1);  // not the equal entry 3
    EXPECT_EQ(image.NearestPaletteIndex(Rgb(200, 10, 0)), 1);
    EXPECT_EQ(image.NearestPaletteIndex(Rgb(10, 200, 0)), 2);
    EXPECT_EQ(image.NearestPaletteIndex(Rgb(10, 10, 10)), 0);
    CxImage none;
    EXPECT_EQ(none.NearestPaletteIndex(Rgb(255, 0, 0)), 0);
}

TEST(CxImage, NearestIndexIsRememberedForTheSameColour) {
    CxImage image;
    image.Create(1, 1, 8);
    FillTable(image);
    EXPECT_EQ(image.NearestPaletteIndex(Rgb(0, 255, 0)), 2);
    image.ColourTable()[2] = RgbQuad{};
    EXPECT_EQ(image.NearestPaletteIndex(Rgb(0, 255, 0)), 2);
}

TEST(CxImage, PutPixelColorWritesPackedIndicesAndIgnoresOutside) {
    for (uint32_t bits : {1u, 4u, 8u}) {
        CxImage image;
        image.Create(9, 2, bits);
        std::memset(image.RowData(0), 0, image.Header().biSizeImage);
        image.ColourTable()[1] = RgbQuad{0, 0, 255, 0};
        image.PutPixelColor(3, 1, Rgb(250, 0, 0));
        image.PutPixelColor(9, 0, Rgb(250, 0, 0));
        image.PutPixelColor(-1, 0, Rgb(250, 0, 0));
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 9; ++x)
                EXPECT_EQ(image.PixelColor(x, y).rgbRed, (x == 3 && y == 1) ? 255 : 0) << bits << x << y;
        const Bitmap bitmap = image.ToBitmap();
        EXPECT_EQ(bitmap.Pixel(3, 0), Xrgb(255, 0, 0));  // stored row 1 is the top line
    }
}

TEST(CxImage, PutPixelColorOnTrueColourWritesBlueGreenRed) {
    CxImage image;
    image.Create(2, 2, 24);
    image.PutPixelColor(1, 0, Rgb(1, 2, 3));
    const uint8_t* p = image.RowData(0) + 3;
    EXPECT_EQ((std::array{p[0], p[1], p[2]}), (std::array<uint8_t, 3>{3, 2, 1}));
}

}  // namespace
}  // namespace pz
