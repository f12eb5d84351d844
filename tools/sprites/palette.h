#pragma once
// The colours of the practice game's two looks. The standard look's letter colour and the
// colours of its end panel are the ones the game-state reader looks for; every other colour
// keeps well away from them. The second look shares none of them, so that the pictures the
// reader was cut from are found nowhere on it.
#include "tools/sprites/raster.h"

namespace pz::sprites {

struct Palette {
    Colour text;  // tile and buzz letters
    Colour tileFace, tileRim, tileFaceSelected, tileRimSelected, tileShine;
    Colour slot, slotRim;
    Colour strip, buzzText;  // the buzz word's strip and letters
    Colour button, buttonRim, buttonLit, buttonLitRim, buttonCaption;
    Colour label;  // side-panel digits and words
    Colour panel, panelText, bar, band;  // the end screens' panel and bar
    Colour title, note;                  // the menu title, the interstitial note
    // Backgrounds: the site around the game, each screen, the interstitial and its note band.
    Colour site, game, menu, end, page, pageBand;
};

inline constexpr Palette STANDARD{
    .text{95, 60, 3},  // 0x033C5F
    .tileFace{250, 222, 140},
    .tileRim{206, 160, 72},
    .tileFaceSelected{160, 214, 186},
    .tileRimSelected{52, 142, 120},
    .tileShine{250, 222, 140},  // not drawn: its tiles have no shine
    .slot{66, 46, 40},
    .slotRim{92, 70, 58},
    .strip{252, 244, 222},
    .buzzText{95, 60, 3},
    .button{32, 100, 200},
    .buttonRim{16, 58, 138},
    .buttonLit{96, 204, 244},
    .buttonLitRim{40, 140, 200},
    .buttonCaption{255, 255, 255},
    .label{236, 226, 200},
    .panel{246, 240, 226},
    .panelText{33, 33, 33},
    .bar{255, 214, 40},
    .band{255, 150, 0},
    .title{255, 214, 40},
    .note{70, 76, 96},
    .site{24, 30, 46},
    .game{48, 34, 26},
    .menu{34, 60, 90},
    .end{70, 40, 80},
    .page{232, 234, 240},
    .pageBand{200, 206, 220},
};

// The second look: sea glass and coral on deep teal, navy letters, a serif face.
inline constexpr Palette ALT{
    .text{28, 36, 104},
    .tileFace{208, 236, 226},
    .tileRim{38, 92, 104},
    .tileFaceSelected{255, 190, 160},
    .tileRimSelected{186, 70, 52},
    .tileShine{236, 250, 244},
    .slot{14, 40, 48},
    .slotRim{30, 70, 80},
    .strip{18, 74, 86},
    .buzzText{246, 232, 196},
    .button{232, 104, 76},
    .buttonRim{150, 48, 36},
    .buttonLit{250, 170, 70},
    .buttonLitRim{176, 96, 20},
    .buttonCaption{255, 248, 236},
    .label{150, 214, 206},
    .panel{18, 74, 86},
    .panelText{240, 250, 246},
    .bar{120, 206, 196},
    .band{232, 104, 76},
    .title{250, 170, 70},
    .note{40, 86, 96},
    .site{10, 20, 26},
    .game{20, 52, 62},
    .menu{46, 36, 78},
    .end{22, 60, 50},
    .page{244, 238, 226},
    .pageBand{226, 212, 188},
};

}  // namespace pz::sprites
