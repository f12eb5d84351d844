// Cuts the template pictures the assistant searches for out of screenshots of the practice
// game, one resources/bitmaps/<id>.png per id.
//   pz_cut_templates --shots            lists "name query" of the screenshots it needs
//   pz_cut_templates SHOTS_DIR OUT_DIR  cuts SHOTS_DIR/<name>.png into OUT_DIR/<id>.png
// tools/cut_templates.sh runs both steps with headless Chromium.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "game/template_cuts.h"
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


int ListShots() {
    for (const Shot& shot : SHOTS) std::printf("%s %s\n", shot.name, shot.query);
    return 0;
}

int CutAll(const std::string& shotsDir, const std::string& outDir) {
    std::map<std::string, pz::Bitmap> shots;
    for (const Shot& shot : SHOTS) {
        std::string error;
        pz::Bitmap bitmap = pz::ReadPng(shotsDir + "/" + shot.name + ".png", &error);
        if (bitmap.Width() != pz::LAYOUT_PAGE_SIZE.x || bitmap.Height() != pz::LAYOUT_PAGE_SIZE.y) {
            std::fprintf(stderr, "pz_cut_templates: %s: not an 848 x 600 page %s\n", shot.name, error.c_str());
            return 1;
        }
        shots[shot.name] = std::move(bitmap);
    }
    for (const pz::TemplateCut& cut : pz::TEMPLATE_CUTS) {
        pz::Bitmap piece;
        pz::CropBitmap(shots[cut.screen], pz::CutRect(cut), piece);
        std::string error;
        std::string path = outDir + "/" + std::to_string(cut.id) + ".png";
        if (!pz::WritePng(path, piece, &error)) {
            std::fprintf(stderr, "pz_cut_templates: %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
    }
    std::printf("%zu templates written to %s\n", std::size(pz::TEMPLATE_CUTS), outDir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--shots") == 0) return ListShots();
    if (argc == 3) return CutAll(argv[1], argv[2]);
    std::fprintf(stderr, "usage: pz_cut_templates --shots | SHOTS_DIR OUT_DIR\n");
    return 2;
}
