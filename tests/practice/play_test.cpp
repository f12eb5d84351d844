// The practice game in a real Chromium app window on a private X server, played through
// xdotool as a user would: a word along adjacent tiles scores, a chain of tiles that are
// not neighbours does not, even when its letters spell a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/honeycomb.h"
#include "tests/practice/practice_page.h"
#include "tests/support/child_process.h"
#include "tests/support/test_xserver.h"

namespace pz {
namespace {

using namespace std::chrono_literals;

using test::Launcher;
using test::Shell;

bool Adjacent(int a, int b) {
    const CellNeighbours& n = Neighbours(a);
    return std::find(n.cells.begin(), n.cells.begin() + n.count, b) != n.cells.begin() + n.count;
}

// The game's word list comes from the same Debian file.
std::set<std::string> Dictionary() {
    std::set<std::string> words;
    std::ifstream in("/usr/share/dict/american-english-large");
    for (std::string w; std::getline(in, w);) {
        if (w.size() >= 3 && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
            words.insert(w);
        }
    }
    return words;
}

// Plain letters only, so the word is unambiguous: no Qu, no wild tile.
bool Plain(char c) { return c >= 'a' && c <= 'z' && c != 'q'; }

// Cells that spell a word of four letters or more along adjacent tiles.
std::vector<int> FindPath(const std::string& board, const std::set<std::string>& words) {
    std::vector<int> path;
    std::function<bool(const std::string&)> walk = [&](const std::string& prefix) {
        auto it = words.lower_bound(prefix);
        if (it == words.end() || it->compare(0, prefix.size(), prefix) != 0) return false;
        if (prefix.size() >= 4 && words.count(prefix)) return true;
        const CellNeighbours& next = Neighbours(path.back());
        for (int i = 0; i < next.count; ++i) {
            const int n = next.cells[i];
            if (!Plain(board[n]) || std::find(path.begin(), path.end(), n) != path.end()) continue;
            path.push_back(n);
            if (walk(prefix + board[n])) return true;
            path.pop_back();
        }
        return false;
    };
    for (int start = 0; start < 56; ++start) {
        if (!Plain(board[start])) continue;
        path = {start};
        if (walk(std::string(1, board[start]))) return path;
    }
    return {};
}

// Three cells whose letters spell a word while no two of them are neighbours.
std::vector<int> FindScatteredWord(const std::string& board, const std::set<std::string>& words) {
    for (int a = 0; a < 56; ++a) {
        for (int b = 0; b < 56; ++b) {
            for (int c = 0; c < 56; ++c) {
                if (a == b || b == c || a == c || Adjacent(a, b) || Adjacent(b, c)) continue;
                if (!Plain(board[a]) || !Plain(board[b]) || !Plain(board[c])) continue;
                if (words.count(std::string{board[a], board[b], board[c]})) return {a, b, c};
            }
        }
    }
    return {};
}

class PracticePlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x_.Ok()) << x_.Error();
        launcher_ = std::make_unique<Launcher>(x_.Display(), "screen=board&seed=3&round=900");
        ASSERT_TRUE(launcher_->Ok());
        window_ = test::WaitForPracticeWindow(x_.Display());
        ASSERT_FALSE(window_.empty()) << "no practice window";
    }

    std::string Title() { return Shell(x_.Display(), "xdotool getwindowname " + window_); }
    std::string Field(const std::string& key) { return test::TitleField(Title(), key); }

    // Waits until every cell holds a tile.
    std::string FullBoard() {
        for (int i = 0; i < 100; ++i) {
            const std::string board = Field("board");
            if (board.size() == 56 && board.find('.') == std::string::npos) return board;
            std::this_thread::sleep_for(100ms);
        }
        return {};
    }

    void Click(int x, int y) {
        Shell(x_.Display(), "xdotool mousemove --window " + window_ + " " + std::to_string(x) + " " +
                              std::to_string(y) + " click 1");
        std::this_thread::sleep_for(60ms);
    }

    // Clicks the tiles at their centres, then the button that completes the word.
    void PlayChain(const std::vector<int>& cells) {
        const Point a = test::BOARD_ANCHOR;
        for (int cell : cells) {
            const int row = cell / 8, col = cell % 8, s = (col % 2) ? 27 : 0;
            Click(a.x - 319 + 45 * col + 21, a.y - 458 + 54 * row - s + 22);
        }
        Click(a.x - 96 + 64, a.y - 63 + 17);  // centre of the completion button's region
    }

    test::TestXServer x_;
    std::unique_ptr<Launcher> launcher_;
    std::string window_;
};

TEST_F(PracticePlay, AcceptsAWordAlongAdjacentTilesAndRejectsAScatteredOne) {
    const std::set<std::string> words = Dictionary();
    ASSERT_FALSE(words.empty());

    std::string board = FullBoard();
    ASSERT_FALSE(board.empty()) << Title();
    const std::vector<int> path = FindPath(board, words);
    ASSERT_FALSE(path.empty()) << board;
    PlayChain(path);
    std::string score;
    for (int i = 0; i < 30 && (score.empty() || score == "0"); ++i) {
        std::this_thread::sleep_for(100ms);
        score = Field("score");
    }
    EXPECT_NE(score, "0") << Title();
    EXPECT_EQ(Field("words"), "1");

    board = FullBoard();
    ASSERT_FALSE(board.empty()) << Title();
    const std::vector<int> scattered = FindScatteredWord(board, words);
    ASSERT_FALSE(scattered.empty()) << board;
    PlayChain(scattered);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(Field("score"), score) << Title();
    EXPECT_EQ(Field("words"), "1");
    EXPECT_EQ(Field("board"), board) << "a rejected chain leaves every tile in place";
}

}  // namespace
}  // namespace pz
