#include "tests/practice/practice_page.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <cstdio>
#include <thread>

#include "engine/honeycomb.h"
#include "game/game_layout.h"
#include "imaging/png_io.h"
#include "tests/support/child_process.h"

namespace pz::test {

namespace {

const std::string SCRIPT = std::string(PZ_SOURCE_DIR) + "/tools/page_shot.sh";

std::string WithoutLineEnds(std::string out) {
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

}  // namespace

Bitmap PracticeShot(const std::string& query) {
    char path[] = "/tmp/pz_practice_shot_XXXXXX.png";
    const int fd = mkstemps(path, 4);
    if (fd < 0) return {};
    close(fd);
    Bitmap shot;
    if (RunProcess({SCRIPT, path, query}).exitCode == 0) shot = ReadPng(path);
    std::remove(path);
    return shot;
}

std::string CommandOutput(const std::string& command, const std::vector<std::string>& env) {
    return WithoutLineEnds(RunShell(command, {.env = env}).out);
}

std::string PracticeTitle(const std::string& query) {
    return WithoutLineEnds(RunProcess({SCRIPT, "--title", query}).out);
}

std::string TitleField(const std::string& title, const std::string& key) {
    const std::string marker = key + "=";
    const std::size_t at = title.find(marker);
    if (at == std::string::npos) return {};
    const std::size_t start = at + marker.size();
    return title.substr(start, title.find(' ', start) - start);
}

Launcher::Launcher(const std::string& display, const std::string& query)
    : process_(std::make_unique<ChildProcess>(
          std::vector<std::string>{std::string(PZ_SOURCE_DIR) + "/scripts/practice", query},
          RunOptions{.env = {"DISPLAY=" + display}})) {}

Launcher::~Launcher() = default;

bool Launcher::Ok() const { return process_->Started(); }

std::string Shell(const std::string& display, const std::string& command) {
    return CommandOutput(command + " 2>/dev/null", {"DISPLAY=" + display});
}

std::string WaitForPracticeWindow(const std::string& display) {
    std::string window;
    for (int i = 0; i < 100 && window.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        window = Shell(display, "xdotool search --name '^Practice [|]' | head -1");
    }
    return window;
}

std::string WordOnBoard(const std::string& board) {
    std::ifstream in("/usr/share/dict/american-english-large");
    for (std::string w; std::getline(in, w);) {
        if (w.size() < 4 || !std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z' && c != 'q'; }))
            continue;
        for (int cell = 0; cell < BOARD_CELLS; ++cell)
            if (board[size_t(cell)] == w[0] && FindWordPath(board, w, cell, WildRule{})) return w;
    }
    return {};
}

}  // namespace pz::test
