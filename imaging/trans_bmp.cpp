#include "imaging/trans_bmp.h"

#include <algorithm>

#include "imaging/resources.h"

namespace pz {

namespace {
constexpr uint32_t WHITE = 0x00FFFFFFu;
}

bool CTransBmp::LoadResource(uint16_t id) {
    bitmap_ = LoadResourceBitmap(id);
    return !bitmap_.IsNull();
}

void CTransBmp::DrawTransparent(Bitmap& destination, int32_t x, int32_t y) const {
    StretchDrawTransparent(destination, x, y, bitmap_.Width(), bitmap_.Height());
}

void CTransBmp::StretchDrawTransparent(Bitmap& destination, int32_t x, int32_t y, int32_t width,
                                       int32_t height) const {
    if (bitmap_.IsNull() || width <= 0 || height <= 0) return;
    const int32_t top = std::max(y, 0), bottom = std::min(y + height, destination.Height());
    const int32_t left = std::max(x, 0), right = std::min(x + width, destination.Width());
    for (int32_t dy = top; dy < bottom; ++dy) {
        const int32_t sy = int32_t(int64_t(dy - y) * bitmap_.Height() / height);
        const uint32_t* src = bitmap_.Row(sy);
        uint32_t* dst = destination.Row(dy);
        for (int32_t dx = left; dx < right; ++dx) {
            const uint32_t pixel = src[int64_t(dx - x) * bitmap_.Width() / width] & WHITE;
            if (pixel != WHITE) dst[dx] = pixel;
        }
    }
}

}  // namespace pz
