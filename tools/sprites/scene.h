#pragma once
// Drawing helpers both looks' scenery uses.
#include <cstdint>
#include <string>

#include "platform/bitmap.h"
#include "tools/sprites/raster.h"

namespace pz::sprites {

// Speckles two tones far enough apart that a picture shifted by one pixel mismatches in
// about half its pixels: the anchors and the home icon are then found only where they are,
// even by the searches that allow some pixels to differ.
void Speckle(Bitmap& bitmap, Colour a, Colour b, uint32_t seed);
// A line of text on its own paper, letters spread by two pixels.
Bitmap Caption(const std::string& boldPath, int px, const char* text, Colour ink, Colour paper);

}  // namespace pz::sprites
