#pragma once
// Reads a picture of a page as the game screen reads a browser window: the picture stands in
// for a Chromium window on a desktop of its own, its page child at the game's page size so
// that nothing is resized. What `plinket-cli read` prints and what a calibration checks.
#include <string>

#include "look/look.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace pz {

struct PictureReading {
    int kind = 0;  // a ScreenKind
    Point anchor;
    std::string state;
    std::string board;
    std::string buzz;
    bool located = false;
};

// earlier, when given, is shown and read first: the pages between games are only known
// after a screen with the site's home icon.
PictureReading ReadPicture(const Bitmap& picture, const Look& look, const Bitmap* earlier = nullptr);

}  // namespace pz
