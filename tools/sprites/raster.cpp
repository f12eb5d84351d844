#include "tools/sprites/raster.h"

#include <algorithm>
#include <cmath>

namespace pz::sprites {

namespace {
constexpr int SUB = 4;  // sub-samples per axis

uint8_t Mix(uint8_t from, uint8_t to, float t) {
    return uint8_t(std::lround(float(from) + (float(to) - float(from)) * t));
}
}  // namespace

void Blend(Bitmap& bitmap, int x, int y, Colour colour, float coverage) {
    if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height() || coverage <= 0.f) {
        return;
    }
    uint32_t old = bitmap.Pixel(x, y);
    float t = std::min(coverage, 1.f);
    bitmap.SetPixel(x, y,
                    Xrgb(Mix(uint8_t(old >> 16), colour.r, t), Mix(uint8_t(old >> 8), colour.g, t),
                         Mix(uint8_t(old), colour.b, t)));
}

void FillShape(Bitmap& bitmap, int left, int top, int right, int bottom, const Shape& inside,
               Colour colour) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < SUB; ++sy) {
                for (int sx = 0; sx < SUB; ++sx) {
                    float px = float(x) + (float(sx) + 0.5f) / SUB;
                    float py = float(y) + (float(sy) + 0.5f) / SUB;
                    hits += inside(px, py) ? 1 : 0;
                }
            }
            Blend(bitmap, x, y, colour, float(hits) / (SUB * SUB));
        }
    }
}

void FillRect(Bitmap& bitmap, int left, int top, int width, int height, Colour colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            Blend(bitmap, x, y, colour, 1.f);
        }
    }
}

void FillRoundRect(Bitmap& bitmap, float left, float top, float width, float height,
                   float radius, Colour colour) {
    float right = left + width, bottom = top + height;
    auto inside = [=](float x, float y) {
        if (x < left || x > right || y < top || y > bottom) return false;
        float cx = std::clamp(x, left + radius, right - radius);
        float cy = std::clamp(y, top + radius, bottom - radius);
        float dx = x - cx, dy = y - cy;
        return dx * dx + dy * dy <= radius * radius;
    };
    FillShape(bitmap, int(std::floor(left)), int(std::floor(top)), int(std::ceil(right)),
              int(std::ceil(bottom)), inside, colour);
}

void FillEllipse(Bitmap& bitmap, float cx, float cy, float rx, float ry, Colour colour) {
    auto inside = [=](float x, float y) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.f;
    };
    FillShape(bitmap, int(std::floor(cx - rx)), int(std::floor(cy - ry)), int(std::ceil(cx + rx)),
              int(std::ceil(cy + ry)), inside, colour);
}

void FillPolygon(Bitmap& bitmap, const float* xy, int points, Colour colour) {
    float minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
    for (int i = 1; i < points; ++i) {
        minX = std::min(minX, xy[2 * i]);
        maxX = std::max(maxX, xy[2 * i]);
        minY = std::min(minY, xy[2 * i + 1]);
        maxY = std::max(maxY, xy[2 * i + 1]);
    }
    auto inside = [=](float x, float y) {
        bool in = false;
        for (int i = 0, j = points - 1; i < points; j = i++) {
            float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
    FillShape(bitmap, int(std::floor(minX)), int(std::floor(minY)), int(std::ceil(maxX)),
              int(std::ceil(maxY)), inside, colour);
}

}  // namespace pz::sprites
