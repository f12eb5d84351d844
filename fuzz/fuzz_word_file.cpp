// A word file of any bytes, loaded, then one board search with the index, which must list
// exactly what the plain walk over every word lists.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/dictionary.h"
#include "engine/word_finder.h"
#include "tests/reference/literal_finder.h"

namespace {

constexpr size_t SETTINGS_BYTES = 2;

std::string Board(const uint8_t* data) {
    static const char tiles[] = "aeiorstnlcdpqu*.";
    std::string board;
    for (int i = 0; i < pz::BOARD_CELLS; ++i) board += tiles[data[i] % 16];
    return board;
}

struct Outcome {
    std::vector<std::string> entries;
    pz::SearchResult result;
    bool operator==(const Outcome&) const = default;
};

Outcome Search(const pz::EngineState& state, pz::SearchInput input, pz::WordListBuilder build) {
    pz::SharedValues shared;
    std::minstd_rand random(1);
    pz::ListContext list{shared, input.settings, random};
    pz::WordIndex::Scratch scratch;
    Outcome o;
    o.result = pz::SearchBoard(state, scratch, input, list, build);
    o.entries = shared.wordList.Entries();
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t head = pz::BOARD_CELLS + SETTINGS_BYTES;
    if (size < head) return 0;
    static const std::string path = "/tmp/pz-fuzz-words-" + std::to_string(::getpid());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data + head, 1, size - head, file);
    std::fclose(file);

    pz::EngineState state;
    if (!pz::LoadDictionary(state, path)) std::abort();  // any regular file loads
    pz::SearchInput input;
    input.boardSnapshot = Board(data);
    const uint8_t a = data[pz::BOARD_CELLS], b = data[pz::BOARD_CELLS + 1];
    input.settings.goalplay = a & 1;
    input.settings.buzzwordmode = a & 2;
    input.bonusRound = a & 4;
    input.autoPlay = a & 8;
    input.settings.AlphaList = a & 16;
    input.settings.LenList = a & 32;
    input.settings.playforlength = b % 9;
    input.buzzSnapshot = b & 16 ? "tone" : "";
    if (!(Search(state, input, pz::BuildWordList) == Search(state, input, pz::test::BuildWordListLiteral)))
        std::abort();
    return 0;
}
