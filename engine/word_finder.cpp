#include "engine/word_finder.h"

#include <algorithm>
#include <vector>

#include "engine/candidate.h"

namespace pz {

namespace {

constexpr size_t MIN_WORD = 3;
constexpr size_t MIN_BONUS_WORD = 5;
constexpr size_t MAX_WORD = 10;
constexpr int LENGTH_CHOICE_BASE = 11;  // choice k asks for 11 - k letters
constexpr size_t MIN_BUZZ_WORD = 3;

bool RandomOrderActive(const AppSettings& s) { return s.RandList && !s.AlphaList && !s.LenList; }

WordIndex::Filter IndexFilter(const EngineState& state, const WordFilters& filters) {
    WordIndex::Filter f;
    f.words = state.wordBuffer.data();
    f.minWord = filters.minLength;
    f.maxWord = filters.maxLength;
    f.limit = MAX_LISTED;
    f.maxLength = static_cast<int>(filters.maxLength);
    f.wildAllowed = !filters.wild.goalplay || filters.wild.bonusRound;
    if (filters.buzzFilter) f.banned = filters.buzzLetters;
    return f;
}

// Positions of the first playable words in file order that the filters want, at most
// MAX_LISTED of them.
std::vector<std::uint32_t> PlayableWords(const EngineState& state, WordIndex::Scratch& scratch,
                                         std::string_view board, const WordFilters& filters) {
    std::vector<std::uint32_t> positions;
    WordIndex::Filter indexFilter = IndexFilter(state, filters);
    state.wordIndex.Search(board, indexFilter, scratch, positions);
    // With wilds saved, a wild tile still serves the buzz word spelled as a dictionary word.
    std::string_view buzz = filters.wild.buzz;
    if (!indexFilter.wildAllowed && !filters.DroppedForBuzz(buzz)) {
        for (int cell = 0; cell < BOARD_CELLS; ++cell) {
            if (FindWordPath(board, buzz, cell, filters.wild)) {
                std::vector<std::uint32_t> buzzWords;
                state.wordIndex.Lookup(buzz, buzzWords);
                for (std::uint32_t pos : buzzWords)
                    if (std::find(positions.begin(), positions.end(), pos) == positions.end()) positions.push_back(pos);
                break;
            }
        }
    }
    std::erase_if(positions, [&](std::uint32_t pos) {
        return !filters.LengthWanted(std::string_view(state.wordBuffer.data() + pos).size());
    });
    auto listed = positions.begin() + std::min<std::ptrdiff_t>(MAX_LISTED, std::ssize(positions));
    std::nth_element(positions.begin(), listed, positions.end());
    positions.erase(listed, positions.end());
    std::sort(positions.begin(), positions.end());
    return positions;
}

}  // namespace

bool WordFilters::DroppedForBuzz(std::string_view candidate) const {
    return buzzFilter && std::any_of(candidate.begin(), candidate.end(), [&](char c) {
               return buzzLetters[static_cast<unsigned char>(c)];
           });
}

WordFilters MakeFilters(const SearchInput& input) {
    WordFilters f;
    const AppSettings& s = input.settings;
    f.minLength = input.bonusRound ? MIN_BONUS_WORD : MIN_WORD;
    f.maxLength = MAX_WORD;
    if (s.playforlength != 0 && !input.bonusRound) {
        // A choice outside 1 to 8 asks for a length no word has.
        int wanted = LENGTH_CHOICE_BASE - s.playforlength;
        f.maxLength = wanted > 0 ? static_cast<size_t>(wanted) : 0;
        f.minLength = std::max(f.minLength, f.maxLength);
    }
    f.buzzFilter = s.buzzwordmode && !input.bonusRound && input.letterCount < BUZZ_FILTER_OFF_TILES;
    for (char c : input.buzzSnapshot) f.buzzLetters[static_cast<unsigned char>(c)] = true;
    f.wild = {s.goalplay, input.bonusRound, input.buzzSnapshot};
    return f;
}

std::string FitBoard(std::string_view board) {
    std::string cells(board.substr(0, BOARD_CELLS));
    cells.resize(BOARD_CELLS, EMPTY_CELL);
    return cells;
}

void EnterWord(ListContext& list, std::string_view stored, std::string_view candidate) {
    list.shared.wordList.Insert(InsertPos(list, candidate), std::string(stored));
}

bool FinishWordList(ListContext& list, const SearchInput& input, std::string_view board,
                    const WordFilters& filters) {
    const std::string& buzz = input.buzzSnapshot;
    if (buzz.size() >= MIN_BUZZ_WORD && (input.settings.buzzwordmode || input.autoPlay)) {
        for (int cell = 0; cell < BOARD_CELLS; ++cell) {
            if (FindWordPath(board, buzz, cell, filters.wild)) {
                EnterWord(list, buzz, buzz);
                break;
            }
        }
    }
    if (RandomOrderActive(input.settings)) ShuffleList(list);
    return list.shared.wordList.Count() > 0;
}

bool BuildWordList(const EngineState& state, WordIndex::Scratch& scratch, const SearchInput& input,
                   ListContext& list) {
    list.shared.tracedPath.clear();
    list.shared.wordList.Clear();
    std::string board = FitBoard(input.boardSnapshot);
    WordFilters filters = MakeFilters(input);
    for (std::uint32_t pos : PlayableWords(state, scratch, board, filters)) {
        std::string_view word(state.wordBuffer.data() + pos);
        EnterWord(list, word, MakeCandidate(word));
    }
    return FinishWordList(list, input, board, filters);
}

SearchResult SearchBoard(const EngineState& state, WordIndex::Scratch& scratch, SearchInput& input,
                         ListContext& list, WordListBuilder build) {
    input.letterCount = static_cast<int>(
        std::count_if(input.boardSnapshot.begin(), input.boardSnapshot.end(),
                      [](char c) { return c != EMPTY_CELL; }));
    SearchResult result = NO_WORDS;
    if (build(state, scratch, input, list)) {
        list.shared.tracedPath.clear();
        result = FOUND_WORDS;
    }
    SelectAfterSearch(list, input.buzzSnapshot);
    return result;
}

}  // namespace pz
