#pragma once
// Colour counting, colour extent search and colour isolation on Bitmap; the CxImage overloads
// serve palette pictures. A pixel is within tolerance t of a colour when each of red, green
// and blue differs by at most t.
#include <cstdint>

#include "imaging/cx_image.h"
#include "imaging/imaging_state.h"
#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/geometry.h"

namespace pz {

// Palette images take the same tolerance as 24-bit ones; an empty image counts 0.
int32_t CountColourMatches(const Bitmap& bitmap, ColorRef colour, int32_t tolerance);
int32_t CountColourMatches(const CxImage& image, ColorRef colour, int32_t tolerance);
int32_t CountColourPixels(ImagingContext imaging, WindowHandle window, ColorRef colour, const Rect& rect, int32_t tolerance);

constexpr int32_t AXIS_COLUMNS = 0;
constexpr int32_t AXIS_ROWS = 1;

// The leftmost/rightmost column (axis 0) or top/bottom row (axis 1) holding a pixel within
// matchTolerance of colour (exactly equal in a palette image), searched in
// [left, right) x [top, bottom), or with right and bottom included when `inclusive`.
// Returns false and leaves out alone when left or top lies at or past the picture's edge;
// otherwise out is the point found or (-1, -1).
bool FindColourPixel(const ImagingState& imaging, const Bitmap& bitmap, ColorRef colour, Point& out,
                     int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t axis, int32_t fromEnd,
                     bool inclusive);

// Pixels within tolerance of keep become exactly keep, all others exactly other. result
// receives the new two-colour bitmap (result may be the source itself), in its own memory
// when it has the source's size already. True when at least one pixel was kept.
bool IsolateColour(const Bitmap& source, ColorRef keep, ColorRef other, Bitmap& result,
                   int32_t tolerance);
// In place on an image; palette images are written through their nearest palette entries.
// Returns the number of pixels kept.
int32_t IsolateColour(CxImage& image, ColorRef keep, ColorRef other, int32_t tolerance);

}  // namespace pz
