// Draws the program's own pictures into resources/bitmaps/<id>.png, or with --icons the
// application icon in the desktop's sizes into <size>/plinket-zubbit.png:
//   pz_make_art [--icons] OUTPUT_DIR [FONT_DIR]
// The pictures are committed; rerun with
//   cmake --build build --target program_art package_icons
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>

#include "imaging/png_io.h"
#include "tools/art/art.h"

namespace {

// The desktop's icon sizes (hicolor), for the package's menu entry.
constexpr int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool Write(const std::string& path, const pz::Bitmap& bitmap) {
    std::string error;
    if (pz::WritePng(path, bitmap, &error)) return true;
    std::fprintf(stderr, "pz_make_art: %s: %s\n", path.c_str(), error.c_str());
    return false;
}

int WriteIcons(const std::string& outDir, const pz::art::Fonts& fonts) {
    for (int size : ICON_SIZES) {
        const std::string dir = outDir + "/" + std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::create_directories(dir);
        if (!Write(dir + "/plinket-zubbit.png", pz::art::AppIcon(fonts, size))) return 1;
    }
    std::printf("%zu icons written to %s\n", std::size(ICON_SIZES), outDir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool icons = argc > 1 && std::string(argv[1]) == "--icons";
    if (icons) --argc, ++argv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: pz_make_art [--icons] OUTPUT_DIR [FONT_DIR]\n");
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
    if (icons) return WriteIcons(outDir, fonts);
    for (const auto& [id, bitmap] : set.sprites)
        if (!Write(outDir + "/" + id + ".png", bitmap)) return 1;
    std::printf("%zu pictures written to %s\n", set.sprites.size(), outDir.c_str());
    return 0;
}
