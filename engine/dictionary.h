#pragma once
// The word file: loading it into the word buffer, the walk over the buffer's words,
// removing words and writing the file back.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine_state.h"

namespace pz {

// The file named by the "Dictionary:" setting: "dictionary.dat" exactly means the user's
// word file (beside the program, or the user's copy of the shipped one); any other name is
// used as it is.
std::string DictionaryFilePath(const std::string& configuredName);

// Reads the file into the buffer and indexes it. Sets dictionaryMissing when the file
// cannot be opened; false also when memory runs out (dictionaryMissing then clear).
bool LoadDictionary(EngineState& state, const std::string& path);

// Rewrites the file from the buffer: every word it holds, then extraWord when not empty,
// each followed by CR LF. The file is replaced whole or not at all. The first rewrite of a
// file in a session first keeps the old file beside it as "<name>.bak".
bool SaveDictionary(EngineState& state, const std::string& path, std::string_view extraWord);

// Overwrites every copy of word (3 letters or more, exact case) with NUL bytes.
bool RemoveWord(EngineState& state, std::string_view word);

// Releases the buffer and its index; the next analysis loads the file again.
void UnloadDictionary(EngineState& state);

// Visits every word of the buffer in file order as (position, text).
template <typename Visit>
void ForEachWord(const std::vector<char>& buffer, std::uint32_t bufferSize, Visit visit) {
    // A word that starts at the very last byte is never visited.
    for (std::uint32_t pos = 0; pos + 1 < bufferSize;) {
        std::string_view word(buffer.data() + pos);
        if (word.empty()) {
            ++pos;
            continue;
        }
        visit(pos, word);
        pos += static_cast<std::uint32_t>(word.size());
    }
}

}  // namespace pz
