#include "tools/art/glyphs.h"

#include <cmath>

namespace pz::art {

namespace {

void Triangle(Bitmap& b, float x0, float y0, float x1, float y1, float x2, float y2, Colour c) {
    const float p[] = {x0, y0, x1, y1, x2, y2};
    sprites::FillPolygon(b, p, 3, c);
}

void Box(Bitmap& b, float left, float top, float width, float height, Colour c) {
    Fill(b, int(std::floor(left)), int(std::floor(top)), int(std::ceil(left + width)),
         int(std::ceil(top + height)), RoundRect(left, top, width, height, 0.f), c);
}

void Magnifier(Bitmap& b, float cx, float cy, float s, Colour c) {
    float r = s * 0.34f, lx = cx - s * 0.1f, ly = cy - s * 0.1f;
    Fill(b, int(lx - r - 2), int(ly - r - 2), int(lx + r + 2), int(ly + r + 2),
         Ring(lx, ly, r - s * 0.12f, r), c);
    // The handle: a thick stroke along the diagonal from the lens to the corner.
    float h = s * 0.09f, x0 = lx + r * 0.62f, y0 = ly + r * 0.62f, x1 = cx + s * 0.45f, y1 = cy + s * 0.45f;
    const float p[] = {x0 - h, y0 + h, x0 + h, y0 - h, x1 + h, y1 - h, x1 - h, y1 + h};
    sprites::FillPolygon(b, p, 4, c);
}

void Speaker(Bitmap& b, float cx, float cy, float s, Colour c) {
    float left = cx - s / 2;
    const float body[] = {left, cy - s * 0.16f, left + s * 0.22f, cy - s * 0.16f, left + s * 0.5f, cy - s * 0.42f,
                          left + s * 0.5f, cy + s * 0.42f, left + s * 0.22f, cy + s * 0.16f, left, cy + s * 0.16f};
    sprites::FillPolygon(b, body, 6, c);
    // Two sound waves: arcs of rings clipped to the right of the cone.
    float ax = left + s * 0.45f;
    for (float r : {s * 0.30f, s * 0.52f}) {
        Shape ring = Ring(ax, cy, r - s * 0.09f, r);
        Shape arc = [=](float x, float y) {
            return ring(x, y) && x > ax + s * 0.1f && std::fabs(y - cy) < (x - ax) * 1.3f;
        };
        Fill(b, int(ax), int(cy - r - 1), int(ax + r + 2), int(cy + r + 2), arc, c);
    }
}

}  // namespace

float GlyphWidth(Glyph glyph, float size) {
    switch (glyph) {
        case Glyph::None: return 0.f;
        case Glyph::Play: return size * 0.8f;
        case Glyph::PlayTwice: return size * 1.3f;
        default: return size;
    }
}

void DrawGlyph(Bitmap& b, Glyph glyph, float cx, float cy, float s, Colour c) {
    float half = s / 2;
    switch (glyph) {
        case Glyph::None: break;
        case Glyph::Play:
            Triangle(b, cx - s * 0.4f, cy - half, cx + s * 0.4f, cy, cx - s * 0.4f, cy + half, c);
            break;
        case Glyph::PlayTwice:
            Triangle(b, cx - s * 0.65f, cy - half, cx + s * 0.05f, cy, cx - s * 0.65f, cy + half, c);
            Triangle(b, cx - s * 0.05f, cy - half, cx + s * 0.65f, cy, cx - s * 0.05f, cy + half, c);
            break;
        case Glyph::Target:
            Fill(b, int(cx - half - 1), int(cy - half - 1), int(cx + half + 2), int(cy + half + 2),
                 Ring(cx, cy, half - s * 0.2f, half), c);
            Fill(b, int(cx - half), int(cy - half), int(cx + half + 1), int(cy + half + 1),
                 Ring(cx, cy, 0.f, s * 0.17f), c);
            break;
        case Glyph::Up:
            Triangle(b, cx - half, cy + s * 0.3f, cx, cy - s * 0.35f, cx + half, cy + s * 0.3f, c);
            break;
        case Glyph::Down:
            Triangle(b, cx - half, cy - s * 0.3f, cx + half, cy - s * 0.3f, cx, cy + s * 0.35f, c);
            break;
        case Glyph::Stop: {
            float k = s * 0.8f;
            Fill(b, int(cx - k), int(cy - k), int(cx + k + 1), int(cy + k + 1),
                 RoundRect(cx - k / 2, cy - k / 2, k, k, 1.f), c);
            break;
        }
        case Glyph::Plus:
            Box(b, cx - half, cy - s * 0.1f, s, s * 0.2f, c);
            Box(b, cx - s * 0.1f, cy - half, s * 0.2f, s, c);
            break;
        case Glyph::Minus: Box(b, cx - half, cy - s * 0.1f, s, s * 0.2f, c); break;
        case Glyph::Magnifier: Magnifier(b, cx, cy, s, c); break;
        case Glyph::Speaker: Speaker(b, cx, cy, s, c); break;
    }
}

}  // namespace pz::art
