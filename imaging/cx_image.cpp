#include "imaging/cx_image.h"

#include <cstring>
#include <new>

namespace pz {

namespace {

// 96 dots per inch as floor(96 * 10000 / 254 + 0.5) pixels per metre.
constexpr int32_t PELS_PER_METRE = 3780;
constexpr uint32_t HEADER_SIZE = sizeof(BitmapInfoHeader);
// The block size travels in 32-bit header fields; anything larger cannot be described.
constexpr uint64_t MAX_BLOCK_SIZE = 0x7FFFFFFF;

uint32_t StoredDepth(uint32_t bits) {
    if (bits <= 1) return 1;
    if (bits <= 4) return 4;
    if (bits <= 8) return 8;
    return 24;
}

}  // namespace

CxImage::CxImage() {
    header_.biXPelsPerMeter = PELS_PER_METRE;
    header_.biYPelsPerMeter = PELS_PER_METRE;
}

CxImage::~CxImage() { Release(); }

void CxImage::Release() {
    pixelBlock_.reset();
    pixels_ = nullptr;
}

uint32_t CxImage::BlockSize() const {
    return HEADER_SIZE + 4 * header_.biClrUsed + header_.biSizeImage;
}

uint8_t* CxImage::Create(uint32_t width, uint32_t height, uint32_t bitsPerPixel) {
    Release();
    if (width == 0 || height == 0) return nullptr;
    const uint32_t depth = StoredDepth(bitsPerPixel);
    const uint32_t colours = depth == 24 ? 0 : (1u << depth);
    const uint64_t stride = (uint64_t(width) * depth + 31) / 32 * 4;
    const uint64_t blockSize = HEADER_SIZE + 4ull * colours + stride * height;
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF || blockSize > MAX_BLOCK_SIZE) return nullptr;

    header_.biSize = HEADER_SIZE;
    header_.biWidth = int32_t(width);
    header_.biHeight = int32_t(height);
    header_.biPlanes = 1;
    header_.biBitCount = uint16_t(depth);
    header_.biCompression = 0;
    header_.biClrImportant = 0;
    header_.biClrUsed = colours;
    rowStride_ = uint32_t(stride);
    header_.biSizeImage = uint32_t(stride * height);

    pixelBlock_.reset(new (std::nothrow) uint8_t[blockSize]);
    if (!pixelBlock_) return nullptr;
    std::memset(pixelBlock_.get() + HEADER_SIZE, 0, 4 * colours);
    std::memcpy(pixelBlock_.get(), &header_, HEADER_SIZE);
    pixels_ = pixelBlock_.get() + HEADER_SIZE + 4 * colours;
    hasLastColour_ = false;
    return pixelBlock_.get();
}

bool CxImage::CreateFromBitmap(const Bitmap& bitmap) {
    Release();
    if (bitmap.IsNull()) return false;
    if (!Create(uint32_t(bitmap.Width()), uint32_t(bitmap.Height()), 32)) return false;
    const int32_t w = Width(), h = Height();
    for (int32_t y = 0; y < h; ++y) {
        const uint32_t* src = bitmap.Row(y);
        uint8_t* dst = RowData(uint32_t(h - 1 - y));
        for (int32_t x = 0; x < w; ++x) {
            dst[3 * x] = uint8_t(src[x]);
            dst[3 * x + 1] = uint8_t(src[x] >> 8);
            dst[3 * x + 2] = uint8_t(src[x] >> 16);
        }
    }
    return true;
}

Bitmap CxImage::ToBitmap() const {
    if (!pixelBlock_) return Bitmap();
    const int32_t w = Width(), h = Height();
    Bitmap out(w, h);
    if (out.IsNull()) return out;
    for (int32_t y = 0; y < h; ++y) {
        const int32_t stored = h - 1 - y;
        const uint8_t* src = RowData(uint32_t(stored));
        uint32_t* dst = out.Row(y);
        for (int32_t x = 0; x < w; ++x) {
            if (HasPalette()) {
                const RgbQuad q = PixelColor(x, stored);
                dst[x] = Xrgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
            } else {
                dst[x] = Xrgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            }
        }
    }
    return out;
}

RgbQuad* CxImage::ColourTable() {
    return pixelBlock_ ? reinterpret_cast<RgbQuad*>(pixelBlock_.get() + HEADER_SIZE) : nullptr;
}

uint8_t* CxImage::RowData(uint32_t row) {
    return const_cast<uint8_t*>(static_cast<const CxImage*>(this)->RowData(row));
}

const uint8_t* CxImage::RowData(uint32_t row) const {
    if (!pixelBlock_) return nullptr;
    if (row == 0) return pixels_;
    if (row >= uint32_t(Height())) return nullptr;
    return pixels_ + std::size_t(row) * rowStride_;
}

uint8_t CxImage::PixelIndex(int32_t x, int32_t y) const {
    const uint8_t* row = RowData(uint32_t(y));
    switch (header_.biBitCount) {
    case 8: return row[x];
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
    default: return (row[x >> 3] >> (7 - (x & 7))) & 0x01;
    }
}

void CxImage::PutPixelIndex(int32_t x, int32_t y, uint8_t index) {
    uint8_t* row = RowData(uint32_t(y));
    switch (header_.biBitCount) {
    case 8: row[x] = index; break;
    case 4: {
        const int shift = (x & 1) ? 0 : 4;
        row[x >> 1] = uint8_t((row[x >> 1] & ~(0x0F << shift)) | ((index & 0x0F) << shift));
        break;
    }
    default: {
        const int shift = 7 - (x & 7);
        row[x >> 3] = uint8_t((row[x >> 3] & ~(1 << shift)) | ((index & 1) << shift));
        break;
    }
    }
}

RgbQuad CxImage::PixelColor(int32_t x, int32_t y) const {
    if (!pixelBlock_) return RgbQuad{};
    if (HasPalette()) {
        const auto* table = reinterpret_cast<const RgbQuad*>(pixelBlock_.get() + HEADER_SIZE);
        return table[PixelIndex(x, y)];
    }
    const uint8_t* p = RowData(uint32_t(y)) + 3 * x;
    return RgbQuad{p[0], p[1], p[2], 0};
}

void CxImage::PutPixelColor(int32_t x, int32_t y, ColorRef colour) {
    if (!pixelBlock_ || x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    if (HasPalette()) {
        PutPixelIndex(x, y, NearestPaletteIndex(colour));
        return;
    }
    uint8_t* p = RowData(uint32_t(y)) + 3 * x;
    p[0] = BlueOf(colour);
    p[1] = GreenOf(colour);
    p[2] = RedOf(colour);
}

uint8_t CxImage::NearestPaletteIndex(ColorRef colour) {
    if (!pixelBlock_ || !HasPalette()) return 0;
    if (hasLastColour_ && lastColour_ == colour) return lastIndex_;
    const RgbQuad* table = ColourTable();
    const uint32_t count = header_.biClrImportant ? header_.biClrImportant : header_.biClrUsed;
    int32_t bestDistance = 200000;
    uint8_t best = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const int32_t dr = int32_t(table[i].rgbRed) - RedOf(colour);
        const int32_t dg = int32_t(table[i].rgbGreen) - GreenOf(colour);
        const int32_t db = int32_t(table[i].rgbBlue) - BlueOf(colour);
        const int32_t distance = dr * dr + dg * dg + db * db;
        if (distance == 0) {
            best = uint8_t(i);
            break;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = uint8_t(i);
        }
    }
    hasLastColour_ = true;
    lastColour_ = colour;
    lastIndex_ = best;
    return best;
}

}  // namespace pz
