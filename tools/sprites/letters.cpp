// Tiles, buzz-word letters, digits and labels.
#include <cmath>

#include "tools/sprites/sprite_set.h"

namespace pz::sprites {

namespace {

constexpr int TILE_W = 44;
constexpr int TILE_H = 50;
constexpr int TILE_CX = 22;  // letter centre inside the sprite
constexpr int TILE_CY = 25;
// Letter sizes per look; the serif's capitals stand lower, so it is drawn a little larger.
struct LetterSizes {
    int tile, quQ, quU, buzz;
};
constexpr LetterSizes STANDARD_SIZES{27, 24, 18, 21};  // the I is a 5 x 20 block at 27
constexpr LetterSizes SECOND_SIZES{29, 26, 20, 22};
constexpr int STRIP_H = 27;
constexpr int BUZZ_BASELINE = 19;
constexpr int LABEL_PX = 13;

Bitmap Hexagon(Colour rim, Colour face, Colour paper) {
    Bitmap tile(TILE_W, TILE_H);
    FillRect(tile, 0, 0, TILE_W, TILE_H, paper);
    const float outer[] = {11, 0, 33, 0, 44, 25, 33, 50, 11, 50, 0, 25};
    const float inner[] = {12.5f, 2, 31.5f, 2, 41.6f, 25, 31.5f, 48, 12.5f, 48, 2.4f, 25};
    FillPolygon(tile, outer, 6, rim);
    FillPolygon(tile, inner, 6, face);
    return tile;
}

// The second look's tile: a hexagon standing on its point, a thick rim and a shine above
// the letter.
Bitmap Gem(Colour rim, Colour face, Colour shine, Colour paper) {
    Bitmap tile(TILE_W, TILE_H);
    FillRect(tile, 0, 0, TILE_W, TILE_H, paper);
    const float outer[] = {22, 0, 43.5f, 12.5f, 43.5f, 37.5f, 22, 50, 0.5f, 37.5f, 0.5f, 12.5f};
    const float inner[] = {22, 3.6f, 40.5f, 14.3f, 40.5f, 35.7f, 22, 46.4f, 3.5f, 35.7f, 3.5f, 14.3f};
    const float glint[] = {22, 6.5f, 35, 14, 22, 11, 9, 14};
    FillPolygon(tile, outer, 6, rim);
    FillPolygon(tile, inner, 6, face);
    FillPolygon(tile, glint, 4, shine);
    return tile;
}

Bitmap TileShape(const Skin& skin, bool selected) {
    const Palette& p = skin.colours;
    const Colour rim = selected ? p.tileRimSelected : p.tileRim;
    const Colour face = selected ? p.tileFaceSelected : p.tileFace;
    return skin.second ? Gem(rim, face, p.tileShine, p.game) : Hexagon(rim, face, p.game);
}

Bitmap EmptyCell(const Skin& skin) {
    const Palette& p = skin.colours;
    return skin.second ? Gem(p.slotRim, p.slot, p.slot, p.game) : Hexagon(p.slotRim, p.slot, p.game);
}

// A plump five-pointed star: its top arm widens by one pixel per two rows and is cut flat
// two pixels wide, and the side arms are cut at the glyph's edges, so it is crisp in
// isolation. Local coordinates: ink columns 1 to 24, top row 0.
void DrawStar(Bitmap& bitmap, int ox, int oy, Colour colour) {
    constexpr float PI = 3.14159265f;
    const float cx = 13.f, cy = 13.8f, outer = 15.8f, inner = outer * 0.5039f;
    float points[20];
    for (int i = 0; i < 10; ++i) {
        float angle = -PI / 2 + float(i) * PI / 5;
        float radius = (i % 2 == 0) ? outer : inner;
        points[2 * i] = cx + radius * std::cos(angle);
        points[2 * i + 1] = cy + radius * std::sin(angle);
    }
    auto inside = [&](float x, float y) {
        if (x < 1.f || x > 25.f || y < 0.f) return false;
        bool in = false;
        for (int i = 0, j = 9; i < 10; j = i++) {
            float xi = points[2 * i], yi = points[2 * i + 1], xj = points[2 * j], yj = points[2 * j + 1];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
    FillShape(bitmap, ox, oy, ox + 26, oy + 28,
              [&](float x, float y) { return inside(x - float(ox), y - float(oy)); }, colour);
}

struct TileFonts {
    const Font& big;
    const Font& q;
    const Font& u;
};

Bitmap Tile(char letter, bool selected, const Skin& skin, const TileFonts& fonts) {
    Bitmap tile = TileShape(skin, selected);
    const Colour ink = skin.colours.text;
    const Font& q = fonts.q;  // Qu: a large Q and a small u
    const Font& u = fonts.u;
    if (letter == '*') {
        DrawStar(tile, TILE_CX - 13, TILE_CY - 14, ink);
    } else if (letter == 'q') {
        // Qu is one glyph: the u starts under the tail of the Q, so no blank column parts them.
        int qWidth = q.Advance("Q");
        int total = qWidth - 3 + u.Advance("u");
        int x = TILE_CX - total / 2;
        int baseline = TILE_CY + q.CapHeight() / 2;
        q.Draw(tile, x, baseline, "Q", ink);
        u.Draw(tile, x + qWidth - 3, baseline, "u", ink);
    } else {
        fonts.big.DrawCentred(tile, TILE_CX, TILE_CY, std::string(1, char(letter - 'a' + 'A')), ink);
    }
    return tile;
}

Bitmap BuzzLetter(char letter, const Font& font, const Palette& colours) {
    std::string text(1, letter);
    Bitmap sprite(font.Advance(text) + 2, STRIP_H);
    FillRect(sprite, 0, 0, sprite.Width(), STRIP_H, colours.strip);
    font.Draw(sprite, 1, BUZZ_BASELINE, text, colours.buzzText);
    return sprite;
}

Bitmap Label(const std::string& text, const Font& font, Colour ink, Colour paper) {
    Bitmap sprite(font.Advance(text) + 2, LABEL_PX + 4);
    FillRect(sprite, 0, 0, sprite.Width(), sprite.Height(), paper);
    font.Draw(sprite, 1, 2 + font.CapHeight(), text, ink);
    return sprite;
}

}  // namespace

bool AddLetterSprites(SpriteSet& set, const Skin& skin) {
    const LetterSizes px = skin.second ? SECOND_SIZES : STANDARD_SIZES;
    const Palette& colours = skin.colours;
    Font big(skin.bold, px.tile), q(skin.bold, px.quQ), u(skin.bold, px.quU);
    Font buzz(skin.bold, px.buzz), label(skin.bold, LABEL_PX);
    if (!big.Ok() || !q.Ok() || !u.Ok() || !buzz.Ok() || !label.Ok()) return false;
    const TileFonts tileFonts{big, q, u};
    for (char letter : TILE_LETTERS) {
        set.Add(TileSpriteName(letter, false), Tile(letter, false, skin, tileFonts));
        set.Add(TileSpriteName(letter, true), Tile(letter, true, skin, tileFonts));
    }
    set.Add("slot", EmptyCell(skin));
    for (char letter : BUZZ_LETTERS) set.Add(BuzzSpriteName(letter), BuzzLetter(letter, buzz, colours));
    Bitmap strip(190, STRIP_H);
    FillRect(strip, 0, 0, 190, STRIP_H, colours.strip);
    set.Add("strip", std::move(strip));
    // Digits and words of the side panels, on each screen's own background.
    const std::pair<const char*, Colour> panels[] = {
        {"game", colours.game}, {"menu", colours.menu}, {"end", colours.end}};
    for (const auto& [panel, paper] : panels) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            set.Add(std::string(panel) + "_digit_" + digit, Label(std::string(1, digit), label, colours.label, paper));
        }
        for (const char* word : {"SCORE", "WORDS", "TIME", "GAMES", "BUZZ WORD", "BONUS ROUND"}) {
            std::string name = std::string(panel) + "_label_" + word;
            for (char& ch : name) ch = (ch == ' ') ? '_' : char(std::tolower(ch));
            set.Add(name, Label(word, label, colours.label, paper));
        }
    }
    return true;
}

}  // namespace pz::sprites
