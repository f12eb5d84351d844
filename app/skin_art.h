#pragma once
// The main window's pictures by resource id, with plain stand-ins drawn here while a picture
// is missing, so the window stays usable without its art.
#include "platform/bitmap.h"

namespace pz {

constexpr int SKIN_BITMAP = 156;       // 227 x 328
constexpr int HINT_MARK_BITMAP = 158;  // 23 x 23, white is transparent

Bitmap LoadSkin();
Bitmap LoadHintMark();

}  // namespace pz

namespace pz {

constexpr int APP_ICON_BITMAP = 128;

// The program's icon (window, tray).
Bitmap LoadAppIcon();

}  // namespace pz
