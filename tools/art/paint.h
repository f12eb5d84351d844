#pragma once
// Drawing helpers of the program's art on top of the sprite generator's raster: shapes as
// inside-tests, vertical gradients, crops and small glyphs.
#include "platform/bitmap.h"
#include "tools/sprites/raster.h"

namespace pz::art {

using sprites::Colour;
using sprites::Shape;

Colour Mix(Colour a, Colour b, float t);
Colour Lighter(Colour c, float t);  // towards white
Colour Darker(Colour c, float t);   // towards black

Shape RoundRect(float left, float top, float width, float height, float radius);
Shape Ring(float cx, float cy, float inner, float outer);
// A regular hexagon with two horizontal sides (flat top) of circumradius r.
Shape Hexagon(float cx, float cy, float r);
Shape Polygon(const float* xy, int points);
// The part of outer that is not inside inner: outlines and rings of any shape.
Shape Difference(Shape outer, Shape inner);

// Fills shape with a colour running from top (at row top) to bottom (at row bottom - 1).
void FillGradient(Bitmap& bitmap, int left, int top, int right, int bottom, const Shape& inside,
                  Colour topColour, Colour bottomColour);
void Fill(Bitmap& bitmap, int left, int top, int right, int bottom, const Shape& inside,
          Colour colour);
// Rows and columns of single pixels, for crisp bevels.
void HLine(Bitmap& bitmap, int x0, int x1, int y, Colour colour, float coverage = 1.f);
void VLine(Bitmap& bitmap, int x, int y0, int y1, Colour colour, float coverage = 1.f);

Bitmap Crop(const Bitmap& from, int x, int y, int width, int height);
void Paste(Bitmap& to, const Bitmap& from, int x, int y);

// Faint honeycomb lines over a rectangle, the frame's texture.
void Honeycomb(Bitmap& bitmap, int left, int top, int right, int bottom, float cell,
               Colour line, float strength);

}  // namespace pz::art
