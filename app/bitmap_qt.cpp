#include "app/bitmap_qt.h"

#include <cstring>

namespace pz {

QImage ToQImage(const Bitmap& bitmap) {
    if (bitmap.IsNull()) return {};
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        const uint32_t* from = bitmap.Row(y);
        auto* to = reinterpret_cast<uint32_t*>(image.scanLine(y));
        // Format_RGB32 wants 0xffRRGGBB; our pixels carry 0 in the top byte.
        for (int32_t x = 0; x < bitmap.Width(); ++x) to[x] = from[x] | 0xff000000u;
    }
    return image;
}

Bitmap FromQImage(const QImage& image) {
    if (image.isNull()) return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Bitmap bitmap(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        uint32_t* to = bitmap.Row(y);
        for (int x = 0; x < rgb.width(); ++x) to[x] = from[x] & 0x00ffffffu;
    }
    return bitmap;
}

}  // namespace pz
