// Draws the program's own pictures into resources/bitmaps/<id>.png:
//   pz_make_art OUTPUT_DIR [FONT_DIR]
// The pictures are committed; rerun with
//   cmake --build build --target program_art
#include <cstdio>
#include <string>

#include "imaging/png_io.h"
#include "tools/art/art.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pz_make_art OUTPUT_DIR [FONT_DIR]\n");
        return 2;
    }
    const std::string outDir = argv[1];
    const std::string fontDir = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu";
    const pz::art::Fonts fonts{fontDir + "/DejaVuSans-Bold.ttf", fontDir + "/DejaVuSansCondensed-Bold.ttf"};
    pz::art::SpriteSet set;
    if (!pz::art::AddMainWindowArt(set, fonts) || !pz::art::AddSmallArt(set, fonts)) {
        std::fprintf(stderr, "pz_make_art: cannot load the fonts in %s\n", fontDir.c_str());
        return 1;
    }
    for (const auto& [id, bitmap] : set.sprites) {
        std::string error;
        if (!pz::WritePng(outDir + "/" + id + ".png", bitmap, &error)) {
            std::fprintf(stderr, "pz_make_art: %s: %s\n", id.c_str(), error.c_str());
            return 1;
        }
    }
    std::printf("%zu pictures written to %s\n", set.sprites.size(), outDir.c_str());
    return 0;
}
