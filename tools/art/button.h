#pragma once
// Honey buttons of every size: the body in one of four states, and a glyph with a caption
// centred on it.
#include <string>

#include "tools/art/glyphs.h"
#include "tools/sprites/font.h"

namespace pz::art {

enum class State { Normal, Hover, Pressed, Disabled };

struct Paint {
    Colour top, bottom, rim, shine, ink;
};

Paint HoneyPaint(State state);
// The AutoPlay button while auto-play runs: dark, ringed in honey.
Paint LitPaint(State state);

// Draws the body over the whole of face, whose pixels are what lies behind the button.
void DrawBody(Bitmap& face, const Paint& paint, float radius, bool pressed);

struct Label {
    Glyph glyph = Glyph::None;
    float glyphSize = 0;
    std::string caption;
    const sprites::Font* font = nullptr;
    float gap = 0;  // between glyph and caption
};

// Centres the label on the first width columns, its capitals on row cy; pressed labels
// move one pixel down and right.
void DrawLabel(Bitmap& face, const Label& label, Colour ink, float width, float cy, bool pressed);

}  // namespace pz::art
