#pragma once
// Glyphs and templates as rows of run lengths: each row its runs from the left, paper first
// and then alternating, closed by 0. The comparison walks two run lists at once and never
// lays out pixels.
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace pz {

// Rows from the top, then -1.
using GlyphDescription = std::vector<int32_t>;

// A pixel is paper when it equals paperColour exactly, ink otherwise.
GlyphDescription DescribeGlyph(const Bitmap& glyph, ColorRef paperColour);
// Ink pixels of rows that start at `rows` and end at the first negative value.
int32_t InkOf(const int32_t* rows);
// Ink of each row from the given one to the last: element r is the ink of rows r and below,
// the last element 0.
std::vector<int32_t> InkFromRow(const GlyphDescription& glyph);
// Positions that are ink in both, rows aligned from the top and from the left. Given the
// glyph's InkFromRow, the walk stops as soon as the overlap can no longer reach `needed`,
// and the value returned is then some amount below it.
int32_t InkOverlap(const int32_t* glyphRows, const int32_t* templateRows,
                   const std::vector<int32_t>* glyphInkFromRow = nullptr, int32_t needed = 0);
// overlap / max(inkA, inkB) x 100 in single precision, truncated; 0 when neither has ink.
int32_t OverlapScore(int32_t overlap, int32_t inkA, int32_t inkB);
// -9999 is '0', -1 .. -9 are '1' .. '9', other codes are minus the character.
char TemplateCharacter(int32_t code);

}  // namespace pz
