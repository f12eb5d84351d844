// Benchmarks of the engine layer: loading and indexing a large word file, and one board
// search with the index and with the plain walk, on full 56-tile boards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "engine/word_finder.h"
#include "tests/reference/literal_finder.h"

namespace pz {
namespace {

const char* const LARGE_WORD_FILE = "/usr/share/dict/american-english-insane";
constexpr int BOARDS = 32;

// Resident memory in bytes, from /proc/self/statm.
long ResidentBytes() {
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return resident * 4096;
}

// Boards drawn with English letter frequencies, as the game deals them, with exactly
// `wilds` wild tiles on distinct cells.
std::vector<std::string> MakeBoards(int wilds) {
    static const std::string weighted =
        "eeeeeeeeeeeetttttttttaaaaaaaaoooooooiiiiiiinnnnnnnsssssshhhhhhrrrrrrdddd"
        "lllluuucccmmmwwffggyyppbbvkjxqz";
    std::mt19937 rng(56);
    std::uniform_int_distribution<size_t> letter(0, weighted.size() - 1);
    std::array<int, BOARD_CELLS> cells;
    for (int i = 0; i < BOARD_CELLS; ++i) cells[static_cast<size_t>(i)] = i;
    std::vector<std::string> boards;
    for (int b = 0; b < BOARDS; ++b) {
        std::string board;
        for (int i = 0; i < BOARD_CELLS; ++i) board += weighted[letter(rng)];
        std::shuffle(cells.begin(), cells.end(), rng);
        for (int w = 0; w < wilds; ++w) board[static_cast<size_t>(cells[static_cast<size_t>(w)])] = WILD_TILE;
        boards.push_back(board);
    }
    return boards;
}

// The large word file, loaded and indexed once for the search benchmarks.
const EngineState* LargeDictionary() {
    static std::unique_ptr<EngineState> state = [] {
        auto s = std::make_unique<EngineState>();
        if (!LoadDictionary(*s, LARGE_WORD_FILE)) s.reset();
        return s;
    }();
    return state.get();
}

void RunSearches(benchmark::State& bench, int wilds, WordListBuilder build) {
    const EngineState* dictionary = LargeDictionary();
    if (!dictionary) {
        bench.SkipWithError("american-english-insane is not installed");
        return;
    }
    const std::vector<std::string> boards = MakeBoards(wilds);
    SharedValues shared;
    SearchInput input;
    std::minstd_rand random(1);
    ListContext list{shared, input.settings, random};
    WordIndex::Scratch scratch;
    size_t next = 0, listed = 0, steps = 0;
    for (auto _ : bench) {
        input.boardSnapshot = boards[next++ % boards.size()];
        benchmark::DoNotOptimize(SearchBoard(*dictionary, scratch, input, list, build));
        listed += static_cast<size_t>(shared.wordList.Count());
        steps += scratch.Steps();
    }
    const auto perSearch = [&](size_t total) { return static_cast<double>(total) / bench.iterations(); };
    bench.counters["words_listed"] = benchmark::Counter(perSearch(listed));
    // Index nodes the walk entered: the work, whatever the machine (0 for the plain walk).
    if (build == BuildWordList) bench.counters["index_steps"] = benchmark::Counter(perSearch(steps));
}

void BM_SearchIndexed(benchmark::State& bench) { RunSearches(bench, 0, BuildWordList); }
void BM_SearchIndexedWild(benchmark::State& bench) { RunSearches(bench, 1, BuildWordList); }
// Many wild tiles, up to a whole board of them: about the time of a normal board.
void BM_SearchIndexedManyWilds(benchmark::State& bench) {
    RunSearches(bench, static_cast<int>(bench.range(0)), BuildWordList);
}
void BM_SearchLiteral(benchmark::State& bench) { RunSearches(bench, 0, test::BuildWordListLiteral); }

// Memory is reported two ways: the heap bytes held by the buffer and the index (counted
// from their containers), and the growth of resident memory over the first load, before
// the allocator keeps freed blocks of later rounds.
void BM_LoadDictionary(benchmark::State& bench) {
    EngineState state;
    long residentGrowth = -1;
    for (auto _ : bench) {
        UnloadDictionary(state);
        long before = ResidentBytes();
        if (!LoadDictionary(state, LARGE_WORD_FILE)) {
            bench.SkipWithError("american-english-insane is not installed");
            return;
        }
        if (residentGrowth < 0) residentGrowth = ResidentBytes() - before;
    }
    constexpr double MB = 1024.0 * 1024.0;
    bench.counters["held_MB"] = (state.wordBuffer.capacity() + state.wordIndex.MemoryBytes()) / MB;
    bench.counters["resident_growth_MB"] = residentGrowth / MB;
}

BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SearchIndexed)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SearchIndexedWild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SearchIndexedManyWilds)->Arg(12)->Arg(20)->Arg(BOARD_CELLS)->Unit(benchmark::kMillisecond)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SearchLiteral)->Unit(benchmark::kMillisecond)->Iterations(32)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace pz
