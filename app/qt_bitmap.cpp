#include "app/qt_bitmap.h"

namespace pz {

QImage ToQImage(const Bitmap& bitmap) {
    if (bitmap.IsNull()) return {};
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        const uint32_t* in = bitmap.Row(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Qt expects the unused top byte of an RGB32 pixel to be 0xFF.
        for (int32_t x = 0; x < bitmap.Width(); ++x) out[x] = 0xFF000000u | in[x];
    }
    return image;
}

Bitmap FromQImage(const QImage& image) {
    if (image.isNull()) return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Bitmap bitmap(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uint32_t* out = bitmap.Row(y);
        for (int x = 0; x < rgb.width(); ++x) out[x] = in[x] & 0x00FFFFFFu;
    }
    return bitmap;
}

}  // namespace pz
