#pragma once
// Our Bitmaps drawn by Qt.
#include <QImage>

#include "platform/bitmap.h"

namespace pz {

// A null QImage for the null bitmap.
QImage ToQImage(const Bitmap& bitmap);
// Any image, alpha dropped; the null bitmap for a null image.
Bitmap FromQImage(const QImage& image);

}  // namespace pz
