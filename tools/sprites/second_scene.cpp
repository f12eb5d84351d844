// The second look's scenery: the same pictures by name and size as the standard look's, drawn
// as a seaside (pebbles, coral, bubbles) so that none of the standard pictures shows on it.
#include <cmath>

#include "tools/sprites/scene.h"
#include "tools/sprites/sprite_set.h"

namespace pz::sprites {

namespace {

// A thick line from (x0, y0) to (x1, y1), as a quadrilateral.
void Stroke(Bitmap& bitmap, float x0, float y0, float x1, float y1, float width, Colour colour) {
    const float dx = x1 - x0, dy = y1 - y0, length = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
    const float quad[] = {x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny};
    FillPolygon(bitmap, quad, 4, colour);
}

// A roof and an open house front on a speckled coral badge.
Bitmap HomeBadge(const Palette& p) {
    Bitmap icon(23, 23);
    Speckle(icon, p.button, p.buttonRim, 9);
    const Colour ink = p.buttonCaption;
    Stroke(icon, 3, 12, 11.5f, 4, 2.6f, ink);
    Stroke(icon, 11.5f, 4, 20, 12, 2.6f, ink);
    FillRect(icon, 6, 11, 2, 9, ink);
    FillRect(icon, 15, 11, 2, 9, ink);
    FillRect(icon, 6, 18, 11, 2, ink);
    return icon;
}

// Rounded grey-blue pebbles on speckled sand.
Bitmap Pebbles(int width, int height, uint32_t seed) {
    Bitmap patch(width, height);
    Speckle(patch, Colour{206, 188, 142}, Colour{164, 146, 104}, seed + 1);
    Lcg rng(seed);
    const Colour stones[] = {{112, 128, 140}, {84, 100, 116}, {150, 162, 170}};
    for (int i = 0; i < width * height / 120; ++i) {
        const float rx = float(4 + rng.Below(5)), ry = float(3 + rng.Below(3));
        FillEllipse(patch, float(rng.Below(width)), float(rng.Below(height)), rx, ry, stones[rng.Below(3)]);
    }
    return patch;
}

// Forked pink coral growing from the bottom of a speckled deep-water patch.
Bitmap Coral(int width, int height, uint32_t seed) {
    Bitmap patch(width, height);
    Speckle(patch, Colour{70, 40, 92}, Colour{40, 22, 54}, seed + 1);
    Lcg rng(seed);
    const Colour pinks[] = {{246, 120, 150}, {255, 160, 176}};
    for (int i = 0; i < width / 5; ++i) {
        const float x = float(rng.Below(width)), top = float(8 + rng.Below(height / 2));
        const float lean = float(rng.Below(13) - 6);
        const Colour pink = pinks[rng.Below(2)];
        Stroke(patch, x, float(height), x + lean, top, 3.2f, pink);
        const float fork = (float(height) + top) / 2;
        Stroke(patch, x + lean / 2, fork, x + lean / 2 + float(rng.Below(15) - 7), fork - 12, 2.4f, pink);
        FillEllipse(patch, x + lean, top, 2.6f, 2.6f, pink);
    }
    return patch;
}

// Light rings of bubbles of every size over a plain ground.
Bitmap Bubbles(int width, int height, Colour ground, uint32_t seed) {
    Bitmap patch(width, height);
    FillRect(patch, 0, 0, width, height, ground);
    Lcg rng(seed);
    const Colour rims[] = {{196, 240, 236}, {150, 214, 226}};
    for (int i = 0; i < width * height / 110; ++i) {
        const float radius = float(3 + rng.Below(7));
        const float x = float(rng.Below(width)), y = float(rng.Below(height));
        FillEllipse(patch, x, y, radius, radius, rims[rng.Below(2)]);
        FillEllipse(patch, x, y, radius - 1.6f, radius - 1.6f, ground);
        FillEllipse(patch, x - radius / 3, y - radius / 3, 1.2f, 1.2f, Colour{255, 255, 255});
    }
    return patch;
}

// A square-cornered card with a light frame.
Bitmap Card(const Skin& skin) {
    const Palette& p = skin.colours;
    Bitmap panel(190, 100);
    FillRect(panel, 0, 0, 190, 100, p.end);
    FillRoundRect(panel, 0, 0, 190, 100, 3, p.bar);
    FillRoundRect(panel, 3, 3, 184, 94, 2, p.panel);
    Font font(skin.bold, 20);
    font.DrawCentred(panel, 95, 27, "GAME OVER", p.panelText, 1);
    return panel;
}

// A flat sea-green bar with a coral band under it.
Bitmap FlatBar(const Skin& skin) {
    const Palette& p = skin.colours;
    Bitmap bar(260, 44);
    FillRect(bar, 0, 0, 260, 44, p.end);
    FillRoundRect(bar, 0, 0, 260, 25, 3, p.bar);
    FillRect(bar, 10, 28, 240, 12, p.band);
    Font font(skin.bold, 22);
    font.Draw(bar, 40, 12 + font.CapHeight() / 2, "GAME OVER", p.panel, 1);
    return bar;
}

// A coral ribbon with notched ends.
Bitmap Ribbon(const Skin& skin) {
    const Palette& p = skin.colours;
    Bitmap ribbon(150, 26);
    FillRect(ribbon, 0, 0, 150, 26, p.game);
    const float shape[] = {0, 0, 150, 0, 141, 13, 150, 26, 0, 26, 9, 13};
    FillPolygon(ribbon, shape, 6, p.button);
    FillRect(ribbon, 12, 3, 126, 1, p.buttonLit);
    FillRect(ribbon, 12, 22, 126, 1, p.buttonRim);
    Font font(skin.bold, 15);
    font.DrawCentred(ribbon, 75, 13, "BONUS", p.buttonCaption, 2);
    return ribbon;
}

}  // namespace

void AddSecondScenery(SpriteSet& set, const Skin& skin) {
    set.Add("home", HomeBadge(skin.colours));
    set.Add("grass", Pebbles(100, 40, 13));
    set.Add("meadow", Coral(80, 60, 29));
    set.Add("fruit", Bubbles(70, 60, Colour{12, 44, 40}, 37));
    set.Add("fruit2", Bubbles(70, 60, Colour{30, 36, 70}, 53));
    set.Add("panel", Card(skin));
    set.Add("bar", FlatBar(skin));
    set.Add("plank", Ribbon(skin));
}

}  // namespace pz::sprites
