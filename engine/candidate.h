#pragma once
// A dictionary word as the board spells it: lower case, and "qu" as the single Qu tile 'q'.
#include <string>
#include <string_view>

namespace pz {

std::string MakeCandidate(std::string_view word);

// The same into out, which must hold word.size() bytes; returns the candidate's length.
size_t MakeCandidate(std::string_view word, char* out);

}  // namespace pz
