// Cuts the template pictures the assistant searches for out of screenshots of the practice
// game, one resources/bitmaps/<id>.png per id.
//   pz_cut_templates --shots            lists "name query" of the screenshots it needs
//   pz_cut_templates SHOTS_DIR OUT_DIR  cuts SHOTS_DIR/<name>.png into OUT_DIR/<id>.png
// tools/cut_templates.sh runs both steps with headless Chromium.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "imaging/capture.h"
#include "imaging/png_io.h"

namespace {

struct Shot {
    const char* name;
    const char* query;  // URL parameters of practice/index.html
};

// Every screen as the tests photograph it; "_lit" shows one button under the mouse.
const Shot SHOTS[] = {
    {"board", "screen=board&still=1&seed=7"},
    {"bonus", "screen=bonus&still=1&seed=7"},
    {"bonus_lit", "screen=bonus&still=1&seed=7&hover=btn_skip"},
    {"menu2", "screen=menu&still=1&menu=2"},
    {"menu2_lit", "screen=menu&still=1&menu=2&hover=btn_play"},
    {"menu5", "screen=menu&still=1&menu=5"},
    {"menu5_lit", "screen=menu&still=1&menu=5&hover=btn_go"},
    {"menu6", "screen=menu&still=1&menu=6"},
    {"menu6_lit", "screen=menu&still=1&menu=6&hover=btn_start"},
    {"end1", "screen=end1&still=1"},
    {"end1_lit", "screen=end1&still=1&hover=btn_again"},
    {"end2", "screen=end2&still=1"},
    {"end3", "screen=end3&still=1"},
    {"end3_lit", "screen=end3&still=1&hover=btn_next"},
    {"inter", "screen=interstitial&still=1"},
    {"inter_lit", "screen=interstitial&still=1&hover=btn_continue"},
    {"inter_game_lit", "screen=interstitial&still=1&hover=btn_contgame"},
    {"inter_back", "screen=interstitial&still=1&back=1"},
    {"inter_back_lit", "screen=interstitial&still=1&back=1&hover=btn_backgame"},
};

struct Cut {
    int id;
    const char* shot;
    int x, y, width, height;  // page pixels
};

const Cut CUTS[] = {
    // Anchors: 19 x 19 around the anchor point of each screen kind; the home icon.
    {157, "board", 551, 551, 19, 19},
    {225, "menu2", 611, 411, 19, 19},
    {214, "end1", 391, 391, 19, 19},
    {221, "end3", 391, 391, 19, 19},
    {988, "end1", 809, 73, 23, 23},
    // Board screen: the bonus plank and the skip button.
    {230, "bonus", 500, 43, 46, 16},
    {231, "bonus", 106, 46, 36, 11},
    {232, "bonus_lit", 106, 46, 36, 11},
    // Menu buttons.
    {233, "menu2", 373, 276, 41, 29},
    {234, "menu2_lit", 373, 276, 41, 29},
    {228, "menu5", 463, 271, 23, 30},
    {229, "menu5_lit", 463, 271, 23, 30},
    {226, "menu6", 447, 267, 55, 30},
    {227, "menu6_lit", 450, 267, 49, 30},
    // End of game: the button, the panel corner, the bar ends, the lone button.
    {171, "end1", 548, 346, 18, 30},
    {174, "end1_lit", 548, 346, 18, 30},
    {190, "end1", 611, 230, 9, 9},
    {998, "end2", 330, 437, 7, 23},
    {996, "end2", 330, 436, 7, 25},
    {997, "end2", 584, 436, 6, 25},
    {215, "end3", 490, 351, 20, 43},
    {222, "end3_lit", 490, 351, 20, 43},
    // Interstitial: strips across the lettering of its buttons.
    {987, "inter", 384, 516, 85, 8},
    {986, "inter_lit", 384, 516, 85, 8},
    {991, "inter", 381, 216, 78, 9},
    {992, "inter_game_lit", 379, 216, 83, 8},
    {989, "inter_back", 379, 216, 82, 9},
    {990, "inter_back_lit", 379, 216, 83, 9},
};

constexpr int PAGE_WIDTH = 848;
constexpr int PAGE_HEIGHT = 600;

int ListShots() {
    for (const Shot& shot : SHOTS) std::printf("%s %s\n", shot.name, shot.query);
    return 0;
}

int CutAll(const std::string& shotsDir, const std::string& outDir) {
    std::map<std::string, pz::Bitmap> shots;
    for (const Shot& shot : SHOTS) {
        std::string error;
        pz::Bitmap bitmap = pz::ReadPng(shotsDir + "/" + shot.name + ".png", &error);
        if (bitmap.Width() != PAGE_WIDTH || bitmap.Height() != PAGE_HEIGHT) {
            std::fprintf(stderr, "pz_cut_templates: %s: not an 848 x 600 page %s\n", shot.name, error.c_str());
            return 1;
        }
        shots[shot.name] = std::move(bitmap);
    }
    for (const Cut& cut : CUTS) {
        pz::Bitmap piece;
        pz::CropBitmap(shots[cut.shot], {cut.x, cut.y, cut.x + cut.width - 1, cut.y + cut.height - 1}, piece);
        std::string error;
        std::string path = outDir + "/" + std::to_string(cut.id) + ".png";
        if (!pz::WritePng(path, piece, &error)) {
            std::fprintf(stderr, "pz_cut_templates: %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
    }
    std::printf("%zu templates written to %s\n", std::size(CUTS), outDir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--shots") == 0) return ListShots();
    if (argc == 3) return CutAll(argv[1], argv[2]);
    std::fprintf(stderr, "usage: pz_cut_templates --shots | SHOTS_DIR OUT_DIR\n");
    return 2;
}
