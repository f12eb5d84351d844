#pragma once
// The named pictures the generator produces; each becomes <name>.png in the output folder.
#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "tools/sprites/font.h"

namespace pz::sprites {

struct SpriteSet {
    std::vector<std::pair<std::string, Bitmap>> sprites;
    void Add(std::string name, Bitmap bitmap) { sprites.emplace_back(std::move(name), std::move(bitmap)); }
};

struct Fonts {
    std::string bold;   // DejaVu Sans Bold
    std::string plain;  // DejaVu Sans
};

// Tile faces with every letter, empty cells, buzz-word letters, digits and labels.
bool AddLetterSprites(SpriteSet& set, const Fonts& fonts);
// Buttons (normal and lit), the home icon, scenery patches, the end panel, bar and plank.
bool AddSceneSprites(SpriteSet& set, const Fonts& fonts);

// The tile letter set: a to z ('q' draws Qu) and '*' for the wild tile.
inline const std::string TILE_LETTERS = "abcdefghijklmnopqrstuvwxyz*";
// Buzz words never hold a q.
inline const std::string BUZZ_LETTERS = "abcdefghijklmnoprstuvwxyz";

// Sprite names shared with the page and the glyph generator.
inline std::string TileSpriteName(char letter, bool selected) {
    return std::string(selected ? "tile_s_" : "tile_n_") + (letter == '*' ? std::string("star") : std::string(1, letter));
}
inline std::string BuzzSpriteName(char letter) { return std::string("buzz_") + letter; }

}  // namespace pz::sprites
