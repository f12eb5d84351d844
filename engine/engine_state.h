#pragma once
// The word engine's process-wide state: the word buffer, its index and the hand-over
// between the UI thread and the worker.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/word_index.h"
#include "settings/app_settings.h"

namespace pz {

// Marker of a search that listed words.
constexpr int WORDS_FOUND = 1111;

struct SearchResult {
    int first = -1;
    int second = -1;
    bool operator==(const SearchResult&) const = default;
};
constexpr SearchResult NO_WORDS{-1, -1};
constexpr SearchResult FOUND_WORDS{WORDS_FOUND, WORDS_FOUND};

// Codes below CLICKABLE_ELEMENTS (game/game_layout.h) click the game-state element of that
// position.
constexpr int PLAY_SELECTED_WORD = 21;
using ActionList = std::vector<int>;

// What one search reads, fixed when the worker starts so the UI thread may change the
// originals meanwhile.
struct SearchInput {
    std::string boardSnapshot;
    std::string buzzSnapshot;
    int letterCount = 0;
    bool bonusRound = false;
    bool autoPlay = false;
    AppSettings settings;
    bool searched = false;  // set by the worker when the search (not a load) has run
};

struct EngineState {
    // The word file's bytes with every separator turned into NUL, plus a final NUL.
    std::vector<char> wordBuffer;
    std::uint32_t wordBufferSize = 0;
    WordIndex wordIndex;
    std::atomic<bool> dictionaryLoaded{false};
    std::atomic<bool> dictionaryMissing{false};

    std::atomic<bool> engineBusy{false};
    std::atomic<SearchResult> searchResult{NO_WORDS};
    std::string boardSnapshot;
    std::string buzzSnapshot;
    std::string previousBoard;
    std::string previousBuzz;
    int letterCount = 0;
    SearchInput search;  // the running or last search
    // Word files whose previous content this session has kept as "<name>.bak".
    std::vector<std::string> backedUpFiles;
    // Words removed from the buffer since the last save: a save keeps every other word it
    // finds in the file and not in the buffer, as another program's.
    std::vector<std::string> removedWords;
};

}  // namespace pz
