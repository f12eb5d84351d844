#pragma once
// One search: which dictionary words can be traced on the board snapshot, entered into
// the word list in the active order, plus the buzz word.
#include <array>
#include <string>
#include <string_view>

#include "engine/engine_state.h"
#include "engine/honeycomb.h"
#include "engine/list_order.h"

namespace pz {

// At most this many dictionary words are listed per search.
constexpr int MAX_LISTED = 151;
// From this many tiles on, the buzz word's letters are no longer saved for it.
constexpr int BUZZ_FILTER_OFF_TILES = 46;

// The rules of one search that decide which words are wanted.
struct WordFilters {
    size_t minLength = 3;
    size_t maxLength = 10;      // equal to minLength when one length is asked for
    bool buzzFilter = false;    // drop candidates sharing a letter with the buzz word
    std::array<bool, 256> buzzLetters{};
    WildRule wild;

    bool LengthWanted(size_t n) const { return n >= minLength && n <= maxLength; }
    bool DroppedForBuzz(std::string_view candidate) const;
};

WordFilters MakeFilters(const SearchInput& input);

// The board as 56 cells: a shorter board is padded with empty cells, a longer one cut.
std::string FitBoard(std::string_view board);

// Enters a found dictionary word (stored form) where the active order puts its candidate.
void EnterWord(ListContext& list, std::string_view stored, std::string_view candidate);

// What follows the dictionary words: the buzz word's entry and the shuffle of the random
// order. True when the list holds an entry.
bool FinishWordList(ListContext& list, const SearchInput& input, std::string_view board,
                    const WordFilters& filters);

// Fills the word list from the index, searching with the caller's scratch; true when it is
// not empty.
bool BuildWordList(const EngineState& state, WordIndex::Scratch& scratch, const SearchInput& input,
                   ListContext& list);

using WordListBuilder = bool (*)(const EngineState&, WordIndex::Scratch&, const SearchInput&, ListContext&);

// Counts the letters, builds the list, selects the word to play; FOUND_WORDS when the
// list holds words.
SearchResult SearchBoard(const EngineState& state, WordIndex::Scratch& scratch, SearchInput& input,
                         ListContext& list, WordListBuilder build = BuildWordList);

}  // namespace pz
