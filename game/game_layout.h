#pragma once
// The game's page as the program knows it: what each place of the game-state string stands
// for, where the readers look and click around the anchor of the screen found, how the
// honeycomb board's tiles lie, and which template pictures (resources/bitmaps/<id>.png) and
// letter sets each reader matches. Every offset is in window pixels from the anchor, the
// centre of the anchor picture that told the screen's kind; the practice game draws its page
// to these numbers (practice/layout.js, practice/README.md). Data only: the engine, the
// screen readers, the move player and the program's board display all read it from here.
#include <cstddef>
#include <cstdint>

#include "platform/geometry.h"

namespace pz {

// The game's page in page pixels; a browser's page is sized to it.
constexpr int32_t GAME_PAGE_WIDTH = 848;
constexpr int32_t GAME_PAGE_HEIGHT = 600;

// ---- The game-state string: one '.' or 'X' per screen element, position 0 first.

constexpr size_t GAME_STATE_LENGTH = 22;
// One region and one cached picture per position.
constexpr size_t GAME_REGIONS = GAME_STATE_LENGTH;

// The positions read; the others stay '.'. A position is also the action code that clicks
// its element, and the index of the region the click goes to.
constexpr int AGAIN_BUTTON = 0;      // end screen: the blue button that starts another game
constexpr int CONTINUE_BUTTON = 1;   // page between games: CONTINUE
constexpr int PLAY_BUTTON = 2;       // menu: the large PLAY button
constexpr int SKIP_BUTTON = 3;       // board, bonus round: the small button that skips it
constexpr int RETURN_BUTTON = 4;     // page between games: CONTINUE GAME or BACK TO GAME
constexpr int GO_BUTTON = 5;         // menu: GO
constexpr int START_BUTTON = 6;      // menu: START
constexpr int END_PANEL = 11;        // end screen: the panel of the finished game; a click on
                                     // it (or on its button) leaves the end screen
constexpr int BONUS_PLANK = 15;      // board: the wooden plank of a bonus round, never clicked
// The word engine clicks the first element showing among positions 0 to 11; the board
// display shows the picture of the first of them.
constexpr int CLICKABLE_ELEMENTS = 12;

// ---- Regions: rectangles around the anchor. Region i belongs to position i; two more
// regions serve positions that have none of their own.

constexpr int COMPLETE_WORD_REGION = 12;  // board: the button below it that completes a word
constexpr int END_NEXT_REGION = 16;       // end screen: the panel's button, looked for when
                                          // the panel itself is not recognised

struct AnchorRegion {
    int region;
    Rect offset;  // left, top, right, bottom from the anchor
};

// Set at every location of the game; the regions not listed stay empty.
constexpr AnchorRegion ANCHOR_REGIONS[] = {
    {AGAIN_BUTTON, {104, -59, 301, -20}},
    {CONTINUE_BUTTON, {-553, 290, -235, 511}},  // where CONTINUE is looked for; narrowed when found
    {PLAY_BUTTON, {-298, -150, -155, -112}},
    {SKIP_BUTTON, {-466, -535, -406, -480}},
    {RETURN_BUTTON, {-609, -60, -183, 183}},    // where the lettering is looked for; narrowed
    {GO_BUTTON, {-240, -153, -52, -116}},
    {START_BUTTON, {-238, -157, -54, -120}},
    {END_PANEL, {143, -174, 285, -141}},        // the panel's light corner
    {COMPLETE_WORD_REGION, {-96, -63, 33, -29}},
    {BONUS_PLANK, {-63, -520, -12, -499}},
    {END_NEXT_REGION, {42, -56, 158, 1}},
};

// The button a lettering found at p belongs to: 30 pixels high, reaching left and right of p.
struct ButtonAround {
    int32_t left;
    int32_t right;
};
constexpr int32_t BUTTON_HALF_HEIGHT = 15;
constexpr ButtonAround CONTINUE_BUTTON_AROUND{70, 70};       // CONTINUE, and BACK TO GAME
constexpr ButtonAround CONTINUE_GAME_BUTTON_AROUND{90, 50};  // CONTINUE GAME

// End screen: where the yellow bar of the panel is looked for when its corner is not seen.
constexpr Rect END_BAR_SEARCH{-82, -66, 216, 86};
// Around the bar's end once found (offsets from its centre, not from the anchor): the dark
// text beside it, the orange of the panel below or above it, the label whose ink is
// counted, and the part of the panel a click goes to.
constexpr Rect END_BAR_TEXT{35, -8, 140, 10};
constexpr Rect END_BAR_ORANGE_BELOW{20, 12, 30, 28};
constexpr Rect END_BAR_ORANGE_ABOVE{20, -23, 30, -7};
constexpr Rect END_BAR_LABEL{30, -10, 75, 15};
constexpr Rect END_BAR_CLICK{30, -12, 152, 15};

// Board screen: the picture of the whole board, kept for the board display.
constexpr Rect BOARD_PICTURE{-324, -492, 44, -91};
// Board screen: the buzz word, in a strip above the board.
constexpr Rect BUZZ_STRIP{-184, -529, 5, -503};

// Any screen: the home icon of the game's site, 23 x 23 near the page's right edge. It is
// looked for in this band, measured from the window's top-right corner (not from an anchor);
// its centre stands in for the anchor on the pages between games.
constexpr int32_t HOME_ICON_BAND_WIDTH = 60;
constexpr int32_t HOME_ICON_BAND_TOP = 70;
constexpr int32_t HOME_ICON_BAND_BOTTOM = 375;

// ---- The board: 7 rows of 8 tiles, cell i in row i / 8 and column i % 8, row 0 at the top.

constexpr int BOARD_ROWS = 7;
constexpr int BOARD_COLUMNS = 8;
constexpr int BOARD_CELLS = BOARD_ROWS * BOARD_COLUMNS;

// A tile is 42 x 43 pixels; tiles repeat every 45 pixels across and 54 down. Odd columns sit
// half a row (27 pixels) higher than even ones, which interlocks the columns into the
// honeycomb. The tile of row 0, column 0 starts 319 left of and 458 above the board anchor.
constexpr Point FIRST_CELL{-319, -458};
constexpr int32_t CELL_WIDTH = 42;
constexpr int32_t CELL_HEIGHT = 43;
constexpr int32_t CELL_PITCH_X = 45;
constexpr int32_t CELL_PITCH_Y = 54;
constexpr int32_t ODD_COLUMN_LIFT = 27;

// The window rectangle of a tile, from the board anchor.
constexpr Rect CellRect(Point anchor, int row, int column) {
    const int32_t left = anchor.x + FIRST_CELL.x + CELL_PITCH_X * column;
    const int32_t top = anchor.y + FIRST_CELL.y + CELL_PITCH_Y * row - (column % 2 == 1 ? ODD_COLUMN_LIFT : 0);
    return {left, top, left + CELL_WIDTH, top + CELL_HEIGHT};
}

// A rectangle given from the anchor (or another point found), placed in the window.
constexpr Rect FromAnchor(Point anchor, const Rect& offset) {
    return {anchor.x + offset.left, anchor.y + offset.top, anchor.x + offset.right, anchor.y + offset.bottom};
}

// ---- Template pictures, by resource id. Where two are given, the first shows the button as
// drawn and the second lit under the mouse; two letterings are two renderings of one text.

// The anchors: which one shows tells the screen's kind.
constexpr uint16_t MENU_ANCHOR = 225;
constexpr uint16_t BOARD_ANCHOR = 157;
constexpr uint16_t END_ANCHOR = 214;
constexpr uint16_t END_ANCHOR_OTHER = 221;
constexpr uint16_t HOME_ICON = 988;

constexpr uint16_t AGAIN_BUTTON_PICTURES[] = {171, 174};
constexpr uint16_t CONTINUE_LETTERING[] = {987, 986};
constexpr uint16_t PLAY_BUTTON_PICTURES[] = {233, 234};
constexpr uint16_t SKIP_BUTTON_PICTURES[] = {231, 232};
constexpr uint16_t CONTINUE_GAME_LETTERING[] = {991, 992};
constexpr uint16_t BACK_TO_GAME_LETTERING[] = {989, 990};
constexpr uint16_t GO_BUTTON_PICTURES[] = {228, 229};
constexpr uint16_t START_BUTTON_PICTURES[] = {226, 227};
constexpr uint16_t END_PANEL_CORNER = 190;
constexpr uint16_t END_BAR_ENDS[] = {998, 997, 996};  // the yellow bar's ends
constexpr uint16_t END_NEXT_BUTTON_PICTURES[] = {215, 222};
constexpr uint16_t BONUS_PLANK_PICTURE = 230;

// Letter sets of the text recogniser (recog/glyph_templates): tiles and the buzz word.
constexpr int32_t TILE_LETTERS = 2005;
constexpr int32_t BUZZ_LETTERS = 2004;

}  // namespace pz
