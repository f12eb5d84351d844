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

// Device pixels per page pixel one way, as the exact ratio device / page. page is even, so
// that half a device pixel is a whole number of the phase's units.
struct ScaleRatio {
    int32_t device = 1;
    int32_t page = 1;
    // The whole device pixels a length of page pixels takes.
    constexpr int32_t DeviceLength(int32_t pageLength) const { return pageLength * device / page; }
    friend bool operator==(const ScaleRatio&, const ScaleRatio&) = default;
};

// How a browser draws a page each way. Most draw a page pixel the same size both ways; one
// that snaps a picture's edges to whole device pixels draws it at the ratio of its snapped
// size to its size in page pixels, which differs a little between the two ways.
struct DeviceScale {
    ScaleRatio x, y;
    // Rounded to whole hundredths, for display (176 for 1496 / 848).
    int32_t Percent() const;
    friend bool operator==(const DeviceScale&, const DeviceScale&) = default;
};

constexpr int32_t UNIT_SCALE = 100;
constexpr DeviceScale ScaleOfPercent(int32_t percent) {
    return {{percent, UNIT_SCALE}, {percent, UNIT_SCALE}};
}
// The scales desktops offer, in hundredths; the first is the one pages were made for.
constexpr DeviceScale DEVICE_SCALES[] = {ScaleOfPercent(100), ScaleOfPercent(125), ScaleOfPercent(150),
                                         ScaleOfPercent(175), ScaleOfPercent(200)};

// A scale and where the page's pixel grid lies in the window. Page coordinates are window
// coordinates divided by the scale, with the grid shifted (phase, in 1/page of a device
// pixel each way, below one page pixel) so that the page's first pixel starts a page pixel:
// a page drawn from whole page pixels then comes back from its window picture unchanged.
struct PageScale {
    DeviceScale device = ScaleOfPercent(UNIT_SCALE);
    Point phase;
    int32_t Percent() const { return device.Percent(); }
    bool IsUnit() const {
        return device.x.device == device.x.page && device.y.device == device.y.page && phase.x == 0 && phase.y == 0;
    }
    friend bool operator==(const PageScale&, const PageScale&) = default;
};

// The scale for a page whose top-left pixel lies at pageOrigin in the window.
PageScale ScaleWithPageAt(const DeviceScale& scale, Point pageOrigin);

// Browsers differ in the page pixel a device pixel across a page pixel's edge shows: the one
// under the device pixel's centre, or the one under its top-left corner, which is the first
// way with the page's grid half a device pixel later. At most scales the device pixel under
// a page pixel's centre shows that page pixel either way; where it does not (1.25, Firefox's
// 175 %), other becomes the scale with the later grid, and the page is to be looked for in
// both.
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
