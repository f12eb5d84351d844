#pragma once
// A packed device-independent bitmap in one block (40-byte header, colour table, pixel rows
// bottom-up with a 4-byte row stride), at 1, 4, 8 or 24 bits per pixel: the documented
// image record, kept for palette pictures. The analysis itself runs on Bitmap (captures,
// templates, resources) through the views of imaging/pixel_view.h; a 24-bit CxImage is read
// through a Bitmap copy, a palette one through PaletteView.
#include <cstdint>
#include <memory>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace pz {

#pragma pack(push, 1)
struct BitmapInfoHeader {
    uint32_t biSize = 0;
    int32_t biWidth = 0;
    int32_t biHeight = 0;
    uint16_t biPlanes = 0;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};
struct RgbQuad {
    uint8_t rgbBlue = 0;
    uint8_t rgbGreen = 0;
    uint8_t rgbRed = 0;
    uint8_t rgbReserved = 0;
    friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};
#pragma pack(pop)
static_assert(sizeof(BitmapInfoHeader) == 40 && sizeof(RgbQuad) == 4);

class CxImage {
public:
    CxImage();
    virtual ~CxImage();
    CxImage(const CxImage&) = delete;
    CxImage& operator=(const CxImage&) = delete;

    void Release();
    // A new uninitialised block of width x height at 1, 4, 8 or 24 bits; null on a zero size
    // or when memory runs out (the image is then empty).
    uint8_t* Create(uint32_t width, uint32_t height, uint32_t bitsPerPixel);
    // Bitmaps are 32-bit, so the copy is always a 24-bit image.
    bool CreateFromBitmap(const Bitmap& bitmap);
    // A new bitmap with the image's colours; the null bitmap when there is no block.
    Bitmap ToBitmap() const;

    int32_t Width() const { return header_.biWidth; }
    int32_t Height() const { return header_.biHeight; }
    uint32_t RowStride() const { return rowStride_; }
    bool HasPalette() const { return header_.biClrUsed != 0; }
    const BitmapInfoHeader& Header() const { return header_; }
    // The whole block (header, colour table, rows); null for an empty image.
    const uint8_t* Block() const { return pixelBlock_.get(); }
    uint32_t BlockSize() const;
    RgbQuad* ColourTable();

    // Stored row `row` (0 is the bottom line); null without a block or past the top.
    uint8_t* RowData(uint32_t row = 0);
    const uint8_t* RowData(uint32_t row = 0) const;
    // y is a stored-row index. Meant for palette images and points inside the picture.
    RgbQuad PixelColor(int32_t x, int32_t y) const;
    void PutPixelColor(int32_t x, int32_t y, ColorRef colour);
    uint8_t NearestPaletteIndex(ColorRef colour);

private:
    uint8_t PixelIndex(int32_t x, int32_t y) const;
    void PutPixelIndex(int32_t x, int32_t y, uint8_t index);

    std::unique_ptr<uint8_t[]> pixelBlock_;
    BitmapInfoHeader header_;
    uint32_t rowStride_ = 0;
    uint8_t* pixels_ = nullptr;
    bool hasLastColour_ = false;
    ColorRef lastColour_ = 0;
    uint8_t lastIndex_ = 0;
};

}  // namespace pz
