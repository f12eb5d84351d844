#include "platform/desktop.h"

namespace pz {

namespace {
Desktop* activeDesktop = nullptr;
}

Bitmap CaptureCanvas(const Rect& rect) {
    constexpr int64_t MAX_CAPTURE_PIXELS = int64_t(1) << 28;
    const int64_t w = int64_t(rect.right) - rect.left + 1, h = int64_t(rect.bottom) - rect.top + 1;
    if (w <= 0 || h <= 0 || w * h > MAX_CAPTURE_PIXELS) return Bitmap();
    return Bitmap(int32_t(w), int32_t(h));
}

Desktop* ActiveDesktop() { return activeDesktop; }
void SetActiveDesktop(Desktop* desktop) { activeDesktop = desktop; }

}  // namespace pz
