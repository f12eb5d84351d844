#include "platform/desktop.h"

#include <algorithm>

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

bool CropCapture(const Bitmap& picture, const Rect& rect, Bitmap& out) {
    MakeCaptureCanvas(rect, out);
    if (out.IsNull()) return false;
    // In 64 bits, so that a rectangle at the end of the int range does not wrap.
    const int64_t left = std::max<int64_t>(rect.left, 0), top = std::max<int64_t>(rect.top, 0);
    const int64_t right = std::min<int64_t>(int64_t(rect.right) + 1, picture.Width());
    const int64_t bottom = std::min<int64_t>(int64_t(rect.bottom) + 1, picture.Height());
    if (right <= left || bottom <= top) return false;
    for (int64_t y = top; y < bottom; ++y) {
        std::copy(picture.Row(int32_t(y)) + left, picture.Row(int32_t(y)) + right,
                  out.Row(int32_t(y - rect.top)) + (left - rect.left));
    }
    return true;
}

}  // namespace pz
