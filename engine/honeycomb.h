#pragma once
// The honeycomb board: 56 cells in 7 rows of 8, cell i in row i / 8, column i % 8. Odd
// columns sit half a cell towards the previous row, so each cell touches the two beside
// it in its row, the two above and below it, and two cells of the neighbouring columns
// (in the previous row for an odd column, in the next row for an even one).
#include <array>
#include <string_view>
#include <vector>

#include "game/game_layout.h"

namespace pz {

constexpr char WILD_TILE = '*';
constexpr char EMPTY_CELL = '.';

struct CellNeighbours {
    std::array<signed char, 6> cells{};
    int count = 0;
};

// The neighbours of a cell in the order a path search tries them.
const CellNeighbours& Neighbours(int cell);

// When a wild tile may stand for a letter: always, unless wilds are saved for the buzz
// word (`goalplay`), then only for the buzz word itself or in a bonus round.
struct WildRule {
    bool goalplay = false;
    bool bonusRound = false;
    std::string_view buzz;

    bool Allows(std::string_view word) const { return !goalplay || bonusRound || word == buzz; }
};

// Nonzero (the path length) when word can be spelled on board along adjacent cells
// starting at cell, each cell used once; an empty cell matches nothing. path, when given,
// receives the cells. The one word tracer: the word finder, the move player and the
// selection handling all trace through it.
int FindWordPath(std::string_view board, std::string_view word, int cell, const WildRule& wild,
                 std::vector<int>* path = nullptr);

}  // namespace pz
