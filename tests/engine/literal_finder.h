#pragma once
// The word list built the plain way: every dictionary word tried on every start cell.
// The indexed search must list exactly what this lists.
#include "engine/word_finder.h"

namespace pz::test {

bool BuildWordListLiteral(const EngineState& state, const SearchInput& input, ListContext& list);

}  // namespace pz::test
