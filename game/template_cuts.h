#pragma once
// Where each template picture lies on the page of the screen that shows it: what the
// template cutter (tools/templates) and a look taught from the user's screenshots cut. Page
// pixels, x right and y down from the page's top-left corner of an 848 x 600 page.
#include <cstdint>

#include "platform/geometry.h"

namespace pz {

// The page the layout is drawn on.
constexpr Point LAYOUT_PAGE_SIZE{848, 600};

// The screens a picture is cut from, as the practice game draws them; a "_lit" screen shows
// one button under the mouse.
struct TemplateCut {
    uint16_t id;
    const char* screen;
    int32_t x, y, width, height;
    // The picture of the same place as drawn, for a lit one; 0 for the others.
    uint16_t unlit = 0;
};

inline constexpr TemplateCut TEMPLATE_CUTS[] = {
    // Anchors: 19 x 19 around the anchor point of each screen kind; the home icon.
    {157, "board", 551, 551, 19, 19},
    {225, "menu2", 611, 411, 19, 19},
    {214, "end1", 391, 391, 19, 19},
    {221, "end3", 391, 391, 19, 19},
    {988, "end1", 809, 73, 23, 23},
    // Board screen: the bonus plank and the skip button.
    {230, "bonus", 500, 43, 46, 16},
    {231, "bonus", 106, 46, 36, 11},
    {232, "bonus_lit", 106, 46, 36, 11, 231},
    // Menu buttons.
    {233, "menu2", 373, 276, 41, 29},
    {234, "menu2_lit", 373, 276, 41, 29, 233},
    {228, "menu5", 463, 271, 23, 30},
    {229, "menu5_lit", 463, 271, 23, 30, 228},
    {226, "menu6", 447, 267, 55, 30},
    {227, "menu6_lit", 450, 267, 49, 30, 226},
    // End of game: the button, the panel corner, the bar ends, the lone button.
    {171, "end1", 548, 346, 18, 30},
    {174, "end1_lit", 548, 346, 18, 30, 171},
    {190, "end1", 611, 230, 9, 9},
    {998, "end2", 330, 437, 7, 23},
    {996, "end2", 330, 436, 7, 25},
    {997, "end2", 584, 436, 6, 25},
    {215, "end3", 490, 351, 20, 43},
    {222, "end3_lit", 490, 351, 20, 43, 215},
    // Interstitial: strips across the lettering of its buttons.
    {987, "inter", 384, 516, 85, 8},
    {986, "inter_lit", 384, 516, 85, 8, 987},
    {991, "inter", 381, 216, 78, 9},
    {992, "inter_game_lit", 379, 216, 83, 8, 991},
    {989, "inter_back", 379, 216, 82, 9},
    {990, "inter_back_lit", 379, 216, 83, 9, 989},
};

// The cut's rectangle on the page, right column and bottom row included.
constexpr Rect CutRect(const TemplateCut& cut) {
    return {cut.x, cut.y, cut.x + cut.width - 1, cut.y + cut.height - 1};
}

}  // namespace pz
