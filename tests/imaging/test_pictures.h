#pragma once
// Small pictures for the imaging tests.
#include <cstdint>
#include <random>

#include "platform/bitmap.h"

namespace pz::test {

inline Bitmap Filled(int32_t w, int32_t h, uint32_t xrgb) {
    Bitmap b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) b.SetPixel(x, y, xrgb);
    return b;
}

// Every pixel different, so a template cut from it occurs once.
inline Bitmap Numbered(int32_t w, int32_t h) {
    Bitmap b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) b.SetPixel(x, y, Xrgb(uint8_t(x * 7), uint8_t(y * 5), uint8_t(x + y)));
    return b;
}

inline void Paste(Bitmap& onto, const Bitmap& piece, int32_t left, int32_t top) {
    for (int32_t y = 0; y < piece.Height(); ++y)
        for (int32_t x = 0; x < piece.Width(); ++x) onto.SetPixel(left + x, top + y, piece.Pixel(x, y));
}

// Channels drawn from a few levels, so that near matches are common.
inline Bitmap Random(std::mt19937& rng, int32_t w, int32_t h, int levels) {
    std::uniform_int_distribution<int> level(0, levels - 1);
    Bitmap b(w, h);
    const int step = 255 / std::max(levels - 1, 1);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            b.SetPixel(x, y, Xrgb(uint8_t(level(rng) * step), uint8_t(level(rng) * step), uint8_t(level(rng) * step)));
    return b;
}

}  // namespace pz::test
