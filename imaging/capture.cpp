#include "imaging/capture.h"

#include <algorithm>
#include <cstring>

namespace pz {

bool CaptureArea(ImagingContext imaging, WindowHandle window, const Rect& rect, Bitmap& out) {
    Desktop* desktop = imaging.desktop;
    if (desktop && window == desktop->DesktopWindow()) return CaptureScreenArea(desktop, rect, out);
    return CropBitmap(imaging.state.windowSnapshot, rect, out);
}

bool CaptureScreenArea(Desktop* desktop, const Rect& rect, Bitmap& out) {
    if (!desktop) {
        out = CaptureCanvas(rect);
        return false;
    }
    return desktop->CaptureScreen(rect, out);
}

bool CropBitmap(const Bitmap& source, const Rect& rect, Bitmap& out) {
    MakeCaptureCanvas(rect, out);
    if (out.IsNull()) return true;
    // In 64 bits: a rectangle at the end of the int range must not wrap.
    const int64_t x0 = std::max<int64_t>(rect.left, 0);
    const int64_t x1 = std::min<int64_t>(int64_t(rect.right) + 1, source.Width());
    const int64_t y0 = std::max<int64_t>(rect.top, 0);
    const int64_t y1 = std::min<int64_t>(int64_t(rect.bottom) + 1, source.Height());
    if (x0 >= x1 || y0 >= y1) return true;
    for (int64_t y = y0; y < y1; ++y) {
        std::memcpy(out.Row(int32_t(y - rect.top)) + (x0 - rect.left), source.Row(int32_t(y)) + x0,
                    std::size_t(x1 - x0) * sizeof(uint32_t));
    }
    return true;
}

BitmapExtent BitmapSize(const Bitmap& bitmap) { return {bitmap.Width(), bitmap.Height()}; }

}  // namespace pz
