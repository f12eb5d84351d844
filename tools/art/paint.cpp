#include "tools/art/paint.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace pz::art {

namespace {
constexpr float SQRT3 = 1.7320508f;
}

Colour Mix(Colour a, Colour b, float t) {
    auto m = [t](uint8_t x, uint8_t y) {
        return uint8_t(std::lround(float(x) + (float(y) - float(x)) * std::clamp(t, 0.f, 1.f)));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Colour Lighter(Colour c, float t) { return Mix(c, Colour{255, 255, 255}, t); }
Colour Darker(Colour c, float t) { return Mix(c, Colour{0, 0, 0}, t); }

Shape RoundRect(float left, float top, float width, float height, float radius) {
    float right = left + width, bottom = top + height;
    return [=](float x, float y) {
        if (x < left || x > right || y < top || y > bottom) return false;
        float cx = std::clamp(x, left + radius, right - radius);
        float cy = std::clamp(y, top + radius, bottom - radius);
        float dx = x - cx, dy = y - cy;
        return dx * dx + dy * dy <= radius * radius;
    };
}

Shape Ring(float cx, float cy, float inner, float outer) {
    return [=](float x, float y) {
        float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d2 >= inner * inner && d2 <= outer * outer;
    };
}

Shape Hexagon(float cx, float cy, float r) {
    return [=](float x, float y) {
        float dx = std::fabs(x - cx), dy = std::fabs(y - cy);
        float apothem = r * SQRT3 / 2;
        return dy <= apothem && dx * SQRT3 / 2 + dy / 2 <= apothem;
    };
}

Shape Polygon(const float* xy, int points) {
    std::vector<float> p(xy, xy + 2 * points);
    return [p, points](float x, float y) {
        bool in = false;
        for (int i = 0, j = points - 1; i < points; j = i++) {
            float xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
}

Shape Difference(Shape outer, Shape inner) {
    return [outer = std::move(outer), inner = std::move(inner)](float x, float y) {
        return outer(x, y) && !inner(x, y);
    };
}

void FillGradient(Bitmap& bitmap, int left, int top, int right, int bottom, const Shape& inside,
                  Colour topColour, Colour bottomColour) {
    for (int y = top; y < bottom; ++y) {
        float t = bottom - top > 1 ? float(y - top) / float(bottom - top - 1) : 0.f;
        sprites::FillShape(bitmap, left, y, right, y + 1, inside, Mix(topColour, bottomColour, t));
    }
}

void Fill(Bitmap& bitmap, int left, int top, int right, int bottom, const Shape& inside,
          Colour colour) {
    sprites::FillShape(bitmap, left, top, right, bottom, inside, colour);
}

void HLine(Bitmap& bitmap, int x0, int x1, int y, Colour colour, float coverage) {
    for (int x = x0; x <= x1; ++x) sprites::Blend(bitmap, x, y, colour, coverage);
}

void VLine(Bitmap& bitmap, int x, int y0, int y1, Colour colour, float coverage) {
    for (int y = y0; y <= y1; ++y) sprites::Blend(bitmap, x, y, colour, coverage);
}

Bitmap Crop(const Bitmap& from, int x, int y, int width, int height) {
    Bitmap part(width, height);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) part.SetPixel(col, row, from.Pixel(x + col, y + row));
    }
    return part;
}

void Paste(Bitmap& to, const Bitmap& from, int x, int y) {
    for (int row = 0; row < from.Height(); ++row) {
        for (int col = 0; col < from.Width(); ++col) to.SetPixel(x + col, y + row, from.Pixel(col, row));
    }
}

void Honeycomb(Bitmap& bitmap, int left, int top, int right, int bottom, float cell,
               Colour line, float strength) {
    // Flat-top hexagons of circumradius cell: columns 1.5 cell apart, rows sqrt(3) cell.
    const float apothem = cell * SQRT3 / 2;
    auto edgeDistance = [&](float x, float y) {
        float best = 1e9f;
        int column = int(std::floor(x / (1.5f * cell)));
        for (int c = column - 1; c <= column + 1; ++c) {
            float cx = float(c) * 1.5f * cell;
            float shift = (c & 1) ? apothem : 0.f;
            int row = int(std::floor((y - shift) / (2 * apothem)));
            for (int r = row - 1; r <= row + 1; ++r) {
                float cy = float(r) * 2 * apothem + shift;
                float dx = std::fabs(x - cx), dy = std::fabs(y - cy);
                float hexDistance = std::max(dy, dx * SQRT3 / 2 + dy / 2);
                best = std::min(best, std::fabs(apothem - hexDistance));
            }
        }
        return best;
    };
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    hits += edgeDistance(float(x) + (float(sx) + .5f) / 4, float(y) + (float(sy) + .5f) / 4) < 0.5f;
                }
            }
            sprites::Blend(bitmap, x, y, line, strength * float(hits) / 16.f);
        }
    }
}

}  // namespace pz::art
