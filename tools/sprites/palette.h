#pragma once
// The practice game's colours. The letter colour and the colours of the end panel are the
// ones the game-state reader looks for; every other colour keeps well away from them.
#include "tools/sprites/raster.h"

namespace pz::sprites {

inline constexpr Colour TEXT{95, 60, 3};  // tile and buzz letters, 0x033C5F
inline constexpr Colour TILE_FACE{250, 222, 140};
inline constexpr Colour TILE_RIM{206, 160, 72};
inline constexpr Colour TILE_FACE_SELECTED{160, 214, 186};
inline constexpr Colour TILE_RIM_SELECTED{52, 142, 120};
inline constexpr Colour SLOT{66, 46, 40};
inline constexpr Colour SLOT_RIM{92, 70, 58};
inline constexpr Colour STRIP{252, 244, 222};
inline constexpr Colour STRIP_RIM{190, 160, 110};
inline constexpr Colour BUTTON{32, 100, 200};
inline constexpr Colour BUTTON_RIM{16, 58, 138};
inline constexpr Colour BUTTON_LIT{96, 204, 244};
inline constexpr Colour BUTTON_LIT_RIM{40, 140, 200};
inline constexpr Colour WHITE{255, 255, 255};
inline constexpr Colour LABEL{236, 226, 200};
inline constexpr Colour PANEL{246, 240, 226};
inline constexpr Colour PANEL_TEXT{33, 33, 33};
inline constexpr Colour BAR{255, 214, 40};
inline constexpr Colour ORANGE{255, 150, 0};
inline constexpr Colour SITE_DARK{24, 30, 46};

}  // namespace pz::sprites

namespace pz::sprites {

inline constexpr Colour GAME_BG{48, 34, 26};    // board screen
inline constexpr Colour MENU_BG{34, 60, 90};    // menu screen
inline constexpr Colour END_BG{70, 40, 80};     // end-of-game screen
inline constexpr Colour PAGE_BG{232, 234, 240};  // interstitial page

}  // namespace pz::sprites
