#pragma once
// Read-only access to pixels as 0x00RRGGBB words, top-down, over a Bitmap (or a window of
// one, without copying) or over a palette CxImage. The analysis is written once against it.
#include <cstddef>
#include <cstdint>

#include "imaging/cx_image.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace pz {

struct XrgbView {
    const uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;  // in pixels
    int32_t width = 0;
    int32_t height = 0;

    static XrgbView Of(const Bitmap& b) { return {b.IsNull() ? nullptr : b.Row(0), b.Width(), b.Width(), b.Height()}; }
    const uint32_t* Row(int32_t y) const { return pixels + y * stride; }
    uint32_t At(int32_t x, int32_t y) const { return Row(y)[x]; }
    // Palette images compare exactly; bitmaps within the tolerance.
    static constexpr bool EXACT = false;
};

// A palette image read through its colour table, y counted from the top.
struct PaletteView {
    const CxImage* image = nullptr;
    int32_t width = 0;
    int32_t height = 0;

    static PaletteView Of(const CxImage& i) { return {&i, i.Width(), i.Height()}; }
    uint32_t At(int32_t x, int32_t y) const {
        const RgbQuad q = image->PixelColor(x, height - 1 - y);
        return Xrgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    static constexpr bool EXACT = true;
};

constexpr uint32_t XrgbOf(ColorRef c) { return Xrgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// Each of red, green and blue differs by at most t (a negative t accepts nothing).
inline bool WithinTolerance(uint32_t a, uint32_t b, int32_t t) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int32_t d = int32_t((a >> shift) & 0xFF) - int32_t((b >> shift) & 0xFF);
        if (d > t || -d > t) return false;
    }
    return true;
}

}  // namespace pz
