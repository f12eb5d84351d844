#include "imaging/capture.h"

#include <algorithm>
#include <cstring>

#include "imaging/imaging_state.h"

namespace pz {

bool CaptureArea(WindowHandle window, const Rect& rect, Bitmap& out) {
    Desktop* desktop = ActiveDesktop();
    if (desktop && window == desktop->DesktopWindow()) return CaptureScreenArea(rect, out);
    return CropBitmap(Imaging().windowSnapshot, rect, out);
}

bool CaptureScreenArea(const Rect& rect, Bitmap& out) {
    Desktop* desktop = ActiveDesktop();
    if (!desktop) {
        out = CaptureCanvas(rect);
        return false;
    }
    return desktop->CaptureScreen(rect, out);
}

bool CropBitmap(const Bitmap& source, const Rect& rect, Bitmap& out) {
    out = CaptureCanvas(rect);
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
