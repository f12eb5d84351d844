#pragma once
// The device scale a browser draws a page at: every page pixel takes scale device pixels
// each way (1.25 on a desktop at 125 %). The readers work in page pixels; a window picture
// taken at another scale is resampled to one pixel per page pixel first, and the points
// they find are mapped back to window pixels to be clicked.
#include <cstdint>
#include <initializer_list>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace pz {

// The scales desktops offer, in hundredths; the first is the one pages were made for.
constexpr int32_t DEVICE_SCALES[] = {100, 125, 150, 175, 200};
constexpr int32_t UNIT_SCALE = 100;

// A scale and where the page's pixel grid lies in the window. Page coordinates are window
// coordinates divided by the scale, with the grid shifted (phase, in hundredths of a device
// pixel, below one page pixel) so that the page's first pixel starts a page pixel: a page
// drawn from whole page pixels then comes back from its window picture unchanged.
struct PageScale {
    int32_t percent = UNIT_SCALE;
    Point phase;
    bool IsUnit() const { return percent == UNIT_SCALE && phase.x == 0 && phase.y == 0; }
    friend bool operator==(const PageScale&, const PageScale&) = default;
};

// The scale for a page whose top-left pixel lies at pageOrigin in the window.
PageScale ScaleWithPageAt(int32_t percent, Point pageOrigin);

// Browsers differ in the page pixel a device pixel across a page pixel's edge shows: the one
// under the device pixel's centre, or the one under its top-left corner, which is the first
// way with the page's grid half a device pixel later. At most scales the device pixel under
// a page pixel's centre shows that page pixel either way; where it does not (1.25), other
// becomes the scale with the later grid, and the page is to be looked for in both.
bool CornerSampledGrid(const PageScale& scale, PageScale& other);

// The window pixel under the centre of a page pixel, and the window pixels a page rectangle
// covers (right and bottom included, as capture rectangles are).
Point PageToWindow(const PageScale& scale, Point page);
Rect PageToWindow(const PageScale& scale, const Rect& page);
// The window area of a page area whose right and bottom are edges, not pixels, as click
// regions are: its right and bottom stay edges. A point clicked anywhere in it lands on the
// page inside the area, never on the page pixel past its edge. It keeps a page pixel from
// the area's edges (when the area has room): a browser may fill a device pixel across a page
// pixel's edge with either page pixel (see CornerSampledGrid), and a page that starts between
// whole page pixels gets the device pixel pressed as the page point it rounds to, one off
// the page pixel shown there.
Rect PageAreaToWindow(const PageScale& scale, const Rect& page);
// The page pixels whose centres a window rectangle holds (none: right below left).
Rect WindowToPage(const PageScale& scale, const Rect& window);
// How many whole page pixels a window length of device pixels holds.
int32_t PageLength(const PageScale& scale, int32_t deviceLength, bool vertical);

// out becomes the page rectangle (right and bottom included) sampled from source, whose
// top-left pixel is the window pixel sourceAt: each page pixel takes the device pixel under
// its centre. Pixels outside the source are black.
void ResamplePageArea(const Bitmap& source, Point sourceAt, const PageScale& scale, const Rect& page, Bitmap& out);
// The whole window picture in page pixels; out's pixels are reused when it has the size.
// ResampleWindowAreas fills only the page areas given (clipped to the page) of a picture the
// size of the whole: the rest is left as it was, for a search that reads only those areas.
Bitmap ResampleWindow(const Bitmap& window, const PageScale& scale);
void ResampleWindow(const Bitmap& window, const PageScale& scale, Bitmap& out);
void ResampleWindowAreas(const Bitmap& window, const PageScale& scale, std::initializer_list<Rect> areas, Bitmap& out);

}  // namespace pz
