#pragma once
// The word list built the plain way: every dictionary word tried on every start cell.
// The indexed search must list exactly what this lists.
#include "engine/word_finder.h"

namespace pz::test {

// The scratch goes unused: the plain walk keeps nothing between searches.
bool BuildWordListLiteral(const EngineState& state, WordIndex::Scratch& scratch, const SearchInput& input,
                          ListContext& list);

}  // namespace pz::test
