#pragma once
// The program's own pictures, each added to the set under its resource id.
#include <string>

#include "tools/sprites/sprite_set.h"

namespace pz::art {

using sprites::SpriteSet;

// Paths of the DejaVu faces the art is drawn with.
struct Fonts {
    std::string bold;
    std::string condensedBold;  // for the smallest captions
};

struct Rect {
    int x, y, w, h;
};

// Where the main window's controls sit on the skin, in client pixels.
inline constexpr Rect DISPLAY{8, 11, 137, 172};
inline constexpr Rect WORD_LIST{148, 32, 72, 143};
inline constexpr Rect SORT_ROW{148, 14, 73, 18};
inline constexpr Rect SHOW_HINT{4, 235, 108, 31};
inline constexpr Rect PLAY_HINT{4, 269, 108, 31};
inline constexpr Rect AUTO_PLAY{115, 235, 108, 31};
inline constexpr Rect COLLAPSE{115, 269, 108, 31};
inline constexpr int SKIN_W = 227;
inline constexpr int SKIN_H = 328;

// The skin (156) and, drawn over their places on it, the 24 button faces.
bool AddMainWindowArt(SpriteSet& set, const Fonts& fonts);
// The hint mark (158), the icons (128, 133, 134) and the editor's button strips (177 to 180).
bool AddSmallArt(SpriteSet& set, const Fonts& fonts);
// The application icon, size pixels square.
Bitmap AppIcon(const Fonts& fonts, int size);

}  // namespace pz::art
