#include "platform/bitmap.h"

namespace pz {

Bitmap::Bitmap(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    pixels_.assign(std::size_t(width) * std::size_t(height), 0u);
}

}  // namespace pz
