#pragma once
// The owned picture that stands in for a platform bitmap handle: captures, crops and
// resources all travel as Bitmaps. A default-constructed Bitmap is the null handle.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace pz {

class Bitmap {
public:
    Bitmap() = default;
    // A width x height picture, every pixel black. Non-positive sizes give the null bitmap.
    Bitmap(int32_t width, int32_t height);
    // A moved-from picture is the null bitmap, not a size with no pixels behind it.
    Bitmap(const Bitmap&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    Bitmap(Bitmap&& other) noexcept
        : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)), pixels_(std::move(other.pixels_)) {}
    Bitmap& operator=(Bitmap&& other) noexcept {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        pixels_ = std::move(other.pixels_);
        other.pixels_.clear();
        return *this;
    }

    bool IsNull() const { return width_ <= 0 || height_ <= 0; }
    explicit operator bool() const { return !IsNull(); }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // Pixels are 0x00RRGGBB words (blue in the low byte, as a 32-bit DIB or an X11
    // TrueColor image holds them), rows top-down with no padding.
    uint32_t* Row(int32_t y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const uint32_t* Row(int32_t y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    uint32_t Pixel(int32_t x, int32_t y) const { return Row(y)[x]; }
    void SetPixel(int32_t x, int32_t y, uint32_t xrgb) { Row(y)[x] = xrgb; }
    void Fill(uint32_t xrgb) { pixels_.assign(pixels_.size(), xrgb); }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint32_t> pixels_;
};

constexpr uint32_t Xrgb(uint8_t r, uint8_t g, uint8_t b) {
    return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

}  // namespace pz
