#include "tools/glyphs/glyph_cutter.h"

#include "imaging/capture.h"
#include "imaging/colour_analysis.h"
#include "recog/text_recog.h"

namespace pz::glyphs {

namespace {
// The page draws a tile sprite one column left of and three rows above its cell rectangle,
// which is 42 x 43 and captured with its right column and bottom row.
constexpr Rect TILE_CELL{1, 3, 43, 46};
constexpr int32_t STRIP_MARGIN = 4;
}  // namespace

Rect TileCell() { return TILE_CELL; }

Bitmap BuzzStrip(const Bitmap& letter, Rect& rect) {
    Bitmap strip(letter.Width() + 2 * STRIP_MARGIN, letter.Height());
    const uint32_t paper = letter.Pixel(0, 0);
    for (int32_t y = 0; y < strip.Height(); ++y) {
        for (int32_t x = 0; x < strip.Width(); ++x) {
            const int32_t lx = x - STRIP_MARGIN;
            strip.SetPixel(x, y, (lx >= 0 && lx < letter.Width()) ? letter.Pixel(lx, y) : paper);
        }
    }
    rect = {0, 0, strip.Width() - 1, strip.Height() - 1};
    return strip;
}

// The glyphs as TextRecog::ReadText cuts them (step 1, trim on), kept as descriptions
// instead of being matched.
std::vector<GlyphDescription> CutGlyphs(const Bitmap& picture, const Rect& rect) {
    Bitmap capture, isolated;
    CropBitmap(picture, rect, capture);
    IsolateColour(capture, TEXT_COLOUR, PAPER_COLOUR, isolated, TEXT_TOLERANCE);
    std::vector<GlyphDescription> glyphs;
    TextRecog().ForEachGlyph(isolated, rect, TEXT_COLOUR, 1, true, [&](const Bitmap& glyph) {
        glyphs.push_back(DescribeGlyph(glyph, PAPER_COLOUR));
    });
    return glyphs;
}

}  // namespace pz::glyphs
