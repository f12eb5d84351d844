#include "platform/desktop.h"

namespace pz {

int64_t CapturePixels(const Rect& rect) {
    const int64_t w = int64_t(rect.right) - rect.left + 1, h = int64_t(rect.bottom) - rect.top + 1;
    if (w <= 0 || h <= 0) return 0;
    // Each side is below 2^33; one beyond the limit alone settles it before the product.
    if (w > MAX_CAPTURE_PIXELS || h > MAX_CAPTURE_PIXELS) return MAX_CAPTURE_PIXELS + 1;
    return w * h;
}

Bitmap CaptureCanvas(const Rect& rect) {
    const int64_t pixels = CapturePixels(rect);
    if (pixels == 0 || pixels > MAX_CAPTURE_PIXELS) return Bitmap();
    return Bitmap(int32_t(int64_t(rect.right) - rect.left + 1), int32_t(int64_t(rect.bottom) - rect.top + 1));
}

void MakeCaptureCanvas(const Rect& rect, Bitmap& out) {
    const int64_t pixels = CapturePixels(rect);
    if (pixels > 0 && pixels <= MAX_CAPTURE_PIXELS && out.Width() == int64_t(rect.right) - rect.left + 1 &&
        out.Height() == int64_t(rect.bottom) - rect.top + 1) {
        out.Fill(0);
        return;
    }
    out = CaptureCanvas(rect);
}

}  // namespace pz
