#pragma once
// The named pictures the generator produces; each becomes <name>.png in the output folder.
#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "tools/sprites/font.h"
#include "tools/sprites/palette.h"

namespace pz::sprites {

struct SpriteSet {
    std::vector<std::pair<std::string, Bitmap>> sprites;
    void Add(std::string name, Bitmap bitmap) { sprites.emplace_back(std::move(name), std::move(bitmap)); }
};

// One look of the practice game: the same sprites by name and size, its own fonts, colours
// and shapes. The page picks a look by the folder its sprites are in.
struct Skin {
    std::string name;  // the page's name for it: "standard", or "alt" for skin=alt
    std::string bold;  // font file: the standard look's DejaVu Sans Bold, the second's Liberation Serif Bold
    Palette colours;
    bool second = false;  // the second look's shapes: round buttons, pebbles, bubbles, coral
};

// Tile faces with every letter, empty cells, buzz-word letters, digits and labels.
bool AddLetterSprites(SpriteSet& set, const Skin& skin);
// Buttons (normal and lit), the home icon, scenery patches, the end panel, bar and plank.
bool AddSceneSprites(SpriteSet& set, const Skin& skin);
// The second look's home icon, scenery patches, end panel, bar and plank.
void AddSecondScenery(SpriteSet& set, const Skin& skin);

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
