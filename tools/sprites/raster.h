#pragma once
// Drawing on a Bitmap for the sprite generator: flat fills and shapes whose edges are
// antialiased by 4 x 4 supersampling, so every sprite is reproducible bit for bit.
#include <cstdint>
#include <functional>

#include "platform/bitmap.h"

namespace pz::sprites {

struct Colour {
    uint8_t r = 0, g = 0, b = 0;
};

// Mixes colour into the pixel at (x, y) with the given coverage (0..1); off-bitmap is ignored.
void Blend(Bitmap& bitmap, int x, int y, Colour colour, float coverage);

// Fills the pixels whose covered share of inside(x, y) (sub-pixel test) is above zero.
using Shape = std::function<bool(float x, float y)>;
void FillShape(Bitmap& bitmap, int left, int top, int right, int bottom, const Shape& inside,
               Colour colour);

void FillRect(Bitmap& bitmap, int left, int top, int width, int height, Colour colour);
// A rectangle with rounded corners of the given radius, edges antialiased.
void FillRoundRect(Bitmap& bitmap, float left, float top, float width, float height,
                   float radius, Colour colour);
void FillEllipse(Bitmap& bitmap, float cx, float cy, float rx, float ry, Colour colour);
// A convex or star-shaped polygon given as x0, y0, x1, y1, ... (even-odd rule).
void FillPolygon(Bitmap& bitmap, const float* xy, int points, Colour colour);

// A small deterministic generator so textures come out the same on every run.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    int Below(int n) { return int(Next() % uint32_t(n)); }

private:
    uint32_t state_;
};

}  // namespace pz::sprites
