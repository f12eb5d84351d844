#include "engine/honeycomb.h"

#include <algorithm>

namespace pz {

namespace {

int Row(int cell) { return cell / BOARD_COLUMNS; }

CellNeighbours NeighboursOf(int cell) {
    CellNeighbours n;
    auto add = [&](int c) { n.cells[static_cast<size_t>(n.count++)] = static_cast<signed char>(c); };
    if (cell + 1 < BOARD_CELLS && Row(cell + 1) == Row(cell)) add(cell + 1);
    if (cell + 8 < BOARD_CELLS) add(cell + 8);
    if (cell > 0 && Row(cell - 1) == Row(cell)) add(cell - 1);
    if (cell - 8 >= 0) add(cell - 8);
    if (cell % 2 == 1) {
        if (cell - 9 >= 0 && Row(cell - 9) == Row(cell - 8)) add(cell - 9);
        if (cell - 7 > 0 && cell - 8 >= 0 && Row(cell - 7) == Row(cell - 8)) add(cell - 7);
    } else {
        if (cell + 9 < BOARD_CELLS && Row(cell + 9) == Row(cell + 8)) add(cell + 9);
        if (cell + 7 < BOARD_CELLS && Row(cell + 7) == Row(cell + 8)) add(cell + 7);
    }
    return n;
}

std::array<CellNeighbours, BOARD_CELLS> MakeTable() {
    std::array<CellNeighbours, BOARD_CELLS> table;
    for (int cell = 0; cell < BOARD_CELLS; ++cell) table[static_cast<size_t>(cell)] = NeighboursOf(cell);
    return table;
}

// Depth-first search over the board, one level per letter.
struct PathSearch {
    std::string_view board;
    std::string_view word;
    bool wildAllowed;
    std::vector<int> path;

    bool Matches(int cell, size_t depth) const {
        if (cell < 0 || static_cast<size_t>(cell) >= board.size()) return false;
        char b = board[static_cast<size_t>(cell)];
        return b != EMPTY_CELL && (b == word[depth] || (b == WILD_TILE && wildAllowed));
    }

    int Walk(int cell) {
        size_t depth = path.size();
        path.push_back(cell);
        int result = 0;
        if (Matches(cell, depth)) {
            if (depth + 1 == word.size()) {
                result = static_cast<int>(path.size());
            } else {
                const CellNeighbours& next = Neighbours(cell);
                for (int i = 0; i < next.count && result == 0; ++i) {
                    int neighbour = next.cells[static_cast<size_t>(i)];
                    if (std::find(path.begin(), path.end(), neighbour) == path.end()) result = Walk(neighbour);
                }
            }
        }
        if (result == 0) path.pop_back();
        return result;
    }
};

}  // namespace

const CellNeighbours& Neighbours(int cell) {
    static const std::array<CellNeighbours, BOARD_CELLS> table = MakeTable();
    return table[static_cast<size_t>(std::clamp(cell, 0, BOARD_CELLS - 1))];
}

int FindWordPath(std::string_view board, std::string_view word, int cell, const WildRule& wild,
                 std::vector<int>* path) {
    if (word.empty() || cell < 0 || cell >= BOARD_CELLS) return 0;
    PathSearch search{board, word, wild.Allows(word), {}};
    int length = search.Walk(cell);
    if (path) *path = length ? search.path : std::vector<int>{};
    return length;
}

}  // namespace pz
