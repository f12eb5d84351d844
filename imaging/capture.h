#pragma once
// Copies of screen and snapshot pixels. Capture rectangles include their right column and
// bottom row, so (10, 20, 10, 20) is one pixel.
#include <cstdint>

#include "imaging/imaging_state.h"
#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/geometry.h"

namespace pz {

struct BitmapExtent {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const BitmapExtent&, const BitmapExtent&) = default;
};

// The desktop window's rectangle is in screen coordinates and read from the screen; any other
// window's is in window coordinates and read from the window snapshot.
bool CaptureArea(ImagingContext imaging, WindowHandle window, const Rect& rect, Bitmap& out);
// False when the copy failed (or there is no desktop); out holds a bitmap of the rectangle's
// size all the same.
bool CaptureScreenArea(Desktop* desktop, const Rect& rect, Bitmap& out);
// Always true. Pixels of the rectangle outside the source stay black. Into out's own memory
// when it has the rectangle's size already.
bool CropBitmap(const Bitmap& source, const Rect& rect, Bitmap& out);
BitmapExtent BitmapSize(const Bitmap& bitmap);

}  // namespace pz
