// Benchmarks of the imaging layer: template search on a game-sized snapshot, and reading
// one board tile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "imaging/colour_analysis.h"
#include "imaging/imaging_state.h"
#include "imaging/resources.h"
#include "imaging/template_match.h"
#include "recog/text_recog.h"

namespace pz {
namespace {

constexpr WindowHandle GAME = 2;

uint8_t Clamp(int v) { return uint8_t(std::clamp(v, 0, 255)); }

// Gradients with noise over them, like a game screen.
Bitmap GameLikeSnapshot(int32_t w, int32_t h, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-25, 25);
    Bitmap b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            b.SetPixel(x, y, Xrgb(Clamp(x * 255 / w + noise(rng)), Clamp(y * 255 / h + noise(rng)),
                                  Clamp((x + y) % 256 + noise(rng))));
    return b;
}

Bitmap Noise(int32_t w, int32_t h, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> level(0, 255);
    Bitmap b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) b.SetPixel(x, y, Xrgb(Clamp(level(rng)), Clamp(level(rng)), Clamp(level(rng))));
    return b;
}

void SearchSnapshot(benchmark::State& state, int32_t size, const Rect& rect, int32_t percent) {
    ImagingState imaging{45, GameLikeSnapshot(850, 650, 7)};
    const ImagingContext context{nullptr, imaging};
    const Bitmap tmpl = Noise(size, size, 11);
    for (auto _ : state) {
        Point found;
        const bool ok = percent < 0 ? FindTemplateBitmap(context, GAME, tmpl, found, rect)
                                    : FindTemplateBitmapApprox(context, GAME, tmpl, found, rect, percent);
        if (ok) state.SkipWithError("the template must not be present");
        benchmark::DoNotOptimize(found);
    }
}

void BM_FindTemplateQuarter(benchmark::State& state) {
    SearchSnapshot(state, 19, Rect{425, 325, 849, 649}, -1);
}
void BM_FindTemplateApproxQuarter(benchmark::State& state) {
    SearchSnapshot(state, 19, Rect{425, 325, 849, 649}, 10);
}
void BM_FindHomeIcon(benchmark::State& state) { SearchSnapshot(state, 23, Rect{790, 0, 849, 304}, 15); }
BENCHMARK(BM_FindTemplateQuarter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindTemplateApproxQuarter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindHomeIcon)->Unit(benchmark::kMicrosecond);

// A template search by id, as every reading makes them: the picture is decoded once, not on
// every search.
void BM_FindTemplateById(benchmark::State& state) {
    ImagingState imaging;
    imaging.windowSnapshot = GameLikeSnapshot(850, 650, 7);
    const uint16_t id = EmbeddedResources().front().id;
    for (auto _ : state) {
        Point found;
        benchmark::DoNotOptimize(FindTemplate({nullptr, imaging}, GAME, id, found, Rect{0, 0, 200, 200}));
    }
}
BENCHMARK(BM_FindTemplateById)->Unit(benchmark::kMicrosecond);

constexpr uint32_t TEXT = Xrgb(0x5F, 0x3C, 0x03);
constexpr int32_t TILE = 42, TILE_H = 43;
constexpr int32_t GLYPH_W = 18, GLYPH_H = 22;

// A blocky letter in the middle of a tile, on a shaded background far from the text colour.
Bitmap Tile(const std::vector<bool>& glyph) {
    Bitmap tile(TILE, TILE_H);
    for (int32_t y = 0; y < TILE_H; ++y)
        for (int32_t x = 0; x < TILE; ++x) tile.SetPixel(x, y, Xrgb(uint8_t(180 + x), uint8_t(170 + y), 230));
    for (int32_t y = 0; y < GLYPH_H; ++y)
        for (int32_t x = 0; x < GLYPH_W; ++x)
            if (glyph[std::size_t(y * GLYPH_W + x)]) tile.SetPixel(12 + x, 10 + y, TEXT);
    return tile;
}

// One template row: runs of the glyph row between two blank columns, paper first.
void AppendRow(std::vector<int32_t>& table, const std::vector<bool>& glyph, int32_t y) {
    std::vector<bool> pixels(1, false);
    pixels.insert(pixels.end(), glyph.begin() + y * GLYPH_W, glyph.begin() + (y + 1) * GLYPH_W);
    pixels.push_back(false);
    bool ink = false;
    int32_t run = 0;
    for (bool p : pixels) {
        if (p != ink) {
            table.push_back(run);
            run = 0;
            ink = p;
        }
        ++run;
    }
    table.push_back(run);
    table.push_back(0);
}

// 119 letter-sized templates with as much ink as the letter, so that none can be passed
// over for its amount of ink, and the letter itself last.
std::vector<int32_t> TemplateTable(const std::vector<bool>& letter) {
    std::mt19937 rng(5);
    std::vector<int32_t> table = {TEMPLATE_SET_TILES, TEMPLATE_THRESHOLD, 0};
    for (int t = 0; t < 120; ++t) {
        std::vector<bool> glyph = letter;
        if (t < 119) std::shuffle(glyph.begin(), glyph.end(), rng);
        for (int32_t y = 0; y < GLYPH_H; ++y) AppendRow(table, glyph, y);
        table.push_back(t < 119 ? -('a' + t % 26) : -'t');
    }
    table.push_back(TEMPLATE_SET_END);
    return table;
}

std::vector<bool> Letter() {
    std::vector<bool> glyph(std::size_t(GLYPH_W * GLYPH_H), false);
    for (int32_t y = 0; y < GLYPH_H; ++y)
        for (int32_t x = 0; x < GLYPH_W; ++x)
            glyph[std::size_t(y * GLYPH_W + x)] = x < 4 || y < 4 || (y > 9 && y < 13 && x < 14);
    return glyph;
}

void BM_ReadTile(benchmark::State& state) {
    const std::vector<bool> letter = Letter();
    ImagingState imaging{0, Tile(letter)};
    const std::vector<int32_t> table = TemplateTable(letter);
    TextRecog recog(table);
    recog.SetContext(GAME, TEMPLATE_SET_TILES);
    for (auto _ : state) {
        const std::string text =
            recog.ReadText({nullptr, imaging}, Rect{0, 0, TILE - 1, TILE_H - 1}, 0x033C5F, 0, 15, 1, true);
        if (text != "t") state.SkipWithError(("read '" + text + "'").c_str());
    }
}
BENCHMARK(BM_ReadTile)->Unit(benchmark::kMicrosecond);

void BM_IsolateTile(benchmark::State& state) {
    const Bitmap tile = Tile(Letter());
    for (auto _ : state) {
        Bitmap isolated;
        benchmark::DoNotOptimize(IsolateColour(tile, 0x033C5F, 0, isolated, 15));
    }
}
BENCHMARK(BM_IsolateTile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pz
