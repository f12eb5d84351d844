#pragma once
// Our Bitmaps drawn by Qt.
#include <QImage>

#include "platform/bitmap.h"

namespace pz {

// A null QImage for the null bitmap.
QImage ToQImage(const Bitmap& bitmap);

}  // namespace pz
