#pragma once
// The program's colours: deep brown wood-dark frame, honey buttons and accents, a light
// cream display on which the program's black and blue marks read well.
#include "tools/art/paint.h"

namespace pz::art {

inline constexpr Colour FRAME_TOP{60, 42, 27};
inline constexpr Colour FRAME_BOTTOM{44, 30, 19};
inline constexpr Colour FRAME_COMB{96, 68, 40};
inline constexpr Colour SHADOW{18, 11, 6};      // the dark side of an inset
inline constexpr Colour HIGHLIGHT{102, 76, 50};  // the lit side of an inset

inline constexpr Colour WELL{30, 20, 12};  // behind the word list and the sort buttons
inline constexpr Colour PANE{24, 16, 10};  // behind the program's white texts
inline constexpr Colour PANE_LINE{58, 42, 28};

inline constexpr Colour SCREEN_TOP{252, 247, 234};
inline constexpr Colour SCREEN_BOTTOM{245, 236, 214};
inline constexpr Colour SCREEN_EDGE{205, 190, 160};
inline constexpr Colour SCREEN_MARK{236, 222, 192};

inline constexpr Colour HONEY{242, 168, 29};
inline constexpr Colour HONEY_LIGHT{255, 214, 110};
inline constexpr Colour HONEY_PALE{255, 233, 170};
inline constexpr Colour HONEY_DARK{170, 104, 14};
inline constexpr Colour INK{58, 35, 12};  // captions on honey
inline constexpr Colour RIM{92, 56, 14};  // outline of honey faces

inline constexpr Colour LED_GREEN{92, 232, 96};
inline constexpr Colour WHITE{255, 255, 255};

}  // namespace pz::art
