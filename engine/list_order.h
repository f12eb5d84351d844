#pragma once
// Where found words go in the word list, the shuffle of the random order and the
// selection after a search. Every change of the list first empties tracedPath, so a path
// traced for an old list is never played.
#include <random>
#include <string_view>

#include "engine/shared_values.h"
#include "settings/app_settings.h"

namespace pz {

struct ListContext {
    SharedValues& shared;
    const AppSettings& settings;
    std::minstd_rand& random;
};

// The index before which word goes, or -1 to append.
int AlphaInsertPos(ListContext& list, std::string_view word);
int LengthInsertPos(ListContext& list, std::string_view word);
int RandomInsertPos(ListContext& list);
// The position the active order gives: alphabetical before length before random; the
// end of the list when none is active.
int InsertPos(ListContext& list, std::string_view word);

void ShuffleList(ListContext& list);

// Selects the buzz word's entry (else the first), sets selectedWord to the first entry
// and asks the UI thread to refresh the selection.
void SelectAfterSearch(ListContext& list, std::string_view buzz);

}  // namespace pz
