#pragma once
// Turns the practice game's letter sprites into run-length glyph descriptions the way the
// recogniser sees them on screen: isolate the text colour, cut at blank columns, trim rows.
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "recog/run_length.h"

namespace pz::glyphs {

inline constexpr ColorRef TEXT_COLOUR = 0x033C5F;
inline constexpr ColorRef PAPER_COLOUR = 0x000000;
inline constexpr int32_t TEXT_TOLERANCE = 15;

// The glyphs found in rect of picture, left to right.
std::vector<GlyphDescription> CutGlyphs(const Bitmap& picture, const Rect& rect);

// A tile sprite as the board shows it: the cell rectangle inside the sprite.
Rect TileCell();
// A buzz letter sprite placed on a strip of its own paper, as the page draws it.
Bitmap BuzzStrip(const Bitmap& letter, Rect& rect);

}  // namespace pz::glyphs
