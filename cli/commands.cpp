#include "cli/commands.h"

#include <charconv>
#include <cstdio>

#include "engine/honeycomb.h"

namespace pz::cli {

namespace {
int exitCode = EXIT_OK;
}

void SetExitCode(int code) { exitCode = code; }
int ExitCode() { return exitCode; }

void Fail(const char* message) {
    std::fprintf(stderr, "plinket-cli: %s\n", message);
    exitCode = EXIT_BAD_INPUT;
}

bool ParseRect(const std::string& text, Rect& out) {
    int32_t values[4];
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        const auto [next, error] = std::from_chars(p, end, values[i]);
        if (error != std::errc() || (i < 3 && (next == end || *next != ',')) || (i == 3 && next != end))
            return false;
        p = next + 1;
    }
    out = Rect{values[0], values[1], values[2], values[3]};
    return out.right >= out.left && out.bottom >= out.top;
}

bool ValidBoard(const std::string& board) {
    if (board.size() != static_cast<size_t>(BOARD_CELLS)) return false;
    for (char c : board)
        if (!((c >= 'a' && c <= 'z') || c == WILD_TILE || c == EMPTY_CELL)) return false;
    return true;
}

}  // namespace pz::cli
