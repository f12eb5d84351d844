#include "engine/candidate.h"

#include "engine/code_page.h"

namespace pz {

size_t MakeCandidate(std::string_view word, char* out) {
    size_t length = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        char c = static_cast<char>(ToLower(static_cast<unsigned char>(word[i])));
        out[length++] = c;
        if (c == 'q' && i + 1 < word.size() && ToLower(static_cast<unsigned char>(word[i + 1])) == 'u') ++i;
    }
    return length;
}

std::string MakeCandidate(std::string_view word) {
    std::string candidate(word.size(), '\0');
    candidate.resize(MakeCandidate(word, candidate.data()));
    return candidate;
}

}  // namespace pz
