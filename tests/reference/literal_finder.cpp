#include "tests/reference/literal_finder.h"

#include "engine/candidate.h"
#include "engine/dictionary.h"

namespace pz::test {

bool BuildWordListLiteral(const EngineState& state, WordIndex::Scratch&, const SearchInput& input,
                          ListContext& list) {
    list.shared.tracedPath.clear();
    list.shared.wordList.Clear();
    std::string board = FitBoard(input.boardSnapshot);
    WordFilters filters = MakeFilters(input);
    int listed = 0;
    ForEachWord(state.wordBuffer, state.wordBufferSize, [&](std::uint32_t, std::string_view word) {
        if (!filters.LengthWanted(word.size())) return;
        std::string candidate = MakeCandidate(word);
        if (filters.DroppedForBuzz(candidate)) return;
        for (int cell = 0; cell < static_cast<int>(board.size()); ++cell) {
            if (FindWordPath(board, candidate, cell, filters.wild)) {
                if (listed < MAX_LISTED) {
                    ++listed;
                    EnterWord(list, word, candidate);
                }
                break;
            }
        }
    });
    return FinishWordList(list, input, board, filters);
}

}  // namespace pz::test
