#pragma once
// Our Bitmap and Qt's QImage meet here, so the drawing code of the core (CTransBmp, the
// resources by id) serves the program's widgets.
#include <QImage>

#include "platform/bitmap.h"

namespace pz {

// An opaque 32-bit image with the same pixels; the null image for a null bitmap.
QImage ToQImage(const Bitmap& bitmap);
// Any image, alpha dropped; the null bitmap for a null image.
Bitmap FromQImage(const QImage& image);

}  // namespace pz
