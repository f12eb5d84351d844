#include "engine/honeycomb.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pz {
namespace {

using ::testing::ElementsAreArray;

std::vector<int> NeighbourList(int cell) {
    const CellNeighbours& n = Neighbours(cell);
    return std::vector<int>(n.cells.begin(), n.cells.begin() + n.count);
}

// A board of empty cells with the given letters placed.
std::string Board(std::initializer_list<std::pair<int, char>> tiles) {
    std::string board(BOARD_CELLS, EMPTY_CELL);
    for (auto [cell, letter] : tiles) board[static_cast<size_t>(cell)] = letter;
    return board;
}

TEST(Honeycomb, NeighboursInSearchOrder) {
    struct Case {
        int cell;
        std::vector<int> neighbours;
    };
    const std::vector<Case> cases = {
        {0, {1, 8, 9}},           {7, {15, 6}},           {8, {9, 16, 0, 17}},
        {9, {10, 17, 8, 1, 0, 2}}, {10, {11, 18, 9, 2, 19, 17}}, {15, {23, 14, 7, 6}},
        {55, {54, 47, 46}},       {48, {49, 40}},
    };
    for (const Case& c : cases) EXPECT_THAT(NeighbourList(c.cell), ElementsAreArray(c.neighbours)) << c.cell;
}

TEST(Honeycomb, NeighbourhoodIsSymmetric) {
    for (int a = 0; a < BOARD_CELLS; ++a)
        for (int b : NeighbourList(a)) {
            std::vector<int> back = NeighbourList(b);
            EXPECT_NE(std::find(back.begin(), back.end(), a), back.end()) << a << " " << b;
        }
}

TEST(WordPath, SpellsAlongAdjacentCellsUsingEachOnce) {
    const WildRule anyWild;
    std::string board = Board({{0, 'n'}, {1, 'o'}, {9, 'o'}, {10, 'n'}});
    std::vector<int> path;
    EXPECT_EQ(FindWordPath(board, "noon", 0, anyWild, &path), 4);
    EXPECT_THAT(path, ElementsAreArray({0, 1, 9, 10}));
    EXPECT_EQ(FindWordPath(board, "noon", 1, anyWild), 0);
    EXPECT_EQ(FindWordPath(Board({{0, 'n'}, {1, 'o'}}), "non", 0, anyWild), 0);
    EXPECT_EQ(FindWordPath(Board({{7, 'a'}, {8, 't'}}), "at", 7, anyWild), 0);  // different rows
    EXPECT_EQ(FindWordPath(Board({{0, 'q'}, {1, 'e'}, {2, 'e'}, {3, 'n'}}), "qeen", 0, anyWild), 4);
}

TEST(WordPath, WildTileObeysSavingForTheBuzzWord) {
    std::string board = Board({{20, 'c'}, {21, 'a'}, {22, '*'}});
    struct Case {
        WildRule rule;
        const char* word;
        bool found;
    };
    const std::vector<Case> cases = {
        {{false, false, "bee"}, "cat", true},
        {{true, false, "bee"}, "cat", false},
        {{true, false, "cat"}, "cat", true},
        {{true, true, "bee"}, "cat", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindWordPath(board, c.word, 20, c.rule) != 0, c.found)
            << c.rule.goalplay << c.rule.bonusRound << c.rule.buzz;
}

}  // namespace
}  // namespace pz
