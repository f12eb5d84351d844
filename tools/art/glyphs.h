#pragma once
// Small symbols drawn from shapes, centred on (cx, cy) inside a box of about size pixels.
#include "tools/art/paint.h"

namespace pz::art {

enum class Glyph { None, Play, PlayTwice, Target, Up, Down, Stop, Plus, Minus, Magnifier, Speaker };

// Width the glyph takes in a row of glyph and caption.
float GlyphWidth(Glyph glyph, float size);
void DrawGlyph(Bitmap& bitmap, Glyph glyph, float cx, float cy, float size, Colour colour);

}  // namespace pz::art
