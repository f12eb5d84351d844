#include "engine/dictionary.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <new>

#include "engine/code_page.h"
#include "settings/atomic_file.h"
#include "platform/user_files.h"

namespace pz {

namespace {

constexpr const char* DEFAULT_DICTIONARY = "dictionary.dat";
constexpr size_t MIN_REMOVED = 3;
constexpr const char* BACKUP_SUFFIX = ".bak";

// Before the first rewrite of a word file in this session its content is kept beside it as
// "<name>.bak", with its permissions, so that no edit loses what the user had. False when
// that copy cannot be made; the file must then not be rewritten.
bool KeepPreviousOnce(EngineState& state, const std::string& path) {
    auto& kept = state.backedUpFiles;
    if (std::find(kept.begin(), kept.end(), path) != kept.end()) return true;
    std::string previous;
    std::error_code ignored;
    if (!ReadWholeFile(path, previous)) {
        if (std::filesystem::exists(path, ignored)) return false;  // there but unreadable
    } else {
        struct stat info {};
        unsigned mode = ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0644;
        if (!ReplaceFileAtomically(path + BACKUP_SUFFIX, previous, nullptr, mode)) return false;
    }
    kept.push_back(path);
    return true;
}

}  // namespace

std::string DictionaryFilePath(const std::string& configuredName) {
    return configuredName == DEFAULT_DICTIONARY ? DefaultWordFile(ProgramFiles()) : configuredName;
}

bool LoadDictionary(EngineState& state, const std::string& path) {
    // A directory, FIFO or device is as good as missing, and is never waited on.
    ReadableFile file(path);
    if (!file.Ok() || file.Size() >= std::numeric_limits<std::uint32_t>::max()) {
        state.dictionaryMissing = true;
        return false;
    }
    const auto size = static_cast<std::uint32_t>(file.Size());
    state.dictionaryMissing = false;
    UnloadDictionary(state);
    try {
        state.wordBuffer.assign(size_t{size} + 1, '\0');
        file.Read(state.wordBuffer.data(), size);  // a short read leaves the rest NUL
        for (char& c : state.wordBuffer)
            if (!IsLetter(static_cast<unsigned char>(c))) c = '\0';
        state.wordBufferSize = size;
        state.wordIndex.Build(state.wordBuffer, state.wordBufferSize);
    } catch (const std::bad_alloc&) {
        UnloadDictionary(state);
        return false;
    }
    return true;
}

bool SaveDictionary(EngineState& state, const std::string& path, std::string_view extraWord) {
    // Every word the buffer holds, whatever its length and even at the very last byte, so a
    // save never drops what the user's file had.
    std::string bytes;
    for (std::uint32_t pos = 0; pos < state.wordBufferSize;) {
        std::string_view word(state.wordBuffer.data() + pos);
        if (word.empty()) {
            ++pos;
            continue;
        }
        bytes += word;
        bytes += "\r\n";
        pos += static_cast<std::uint32_t>(word.size());
    }
    if (!extraWord.empty()) {
        bytes += extraWord;
        bytes += "\r\n";
    }
    return KeepPreviousOnce(state, path) && ReplaceFileAtomically(path, bytes);
}

bool RemoveWord(EngineState& state, std::string_view word) {
    bool removed = false;
    if (word.size() < MIN_REMOVED) return false;
    ForEachWord(state.wordBuffer, state.wordBufferSize, [&](std::uint32_t pos, std::string_view found) {
        if (found != word) return;
        std::fill_n(state.wordBuffer.begin() + pos, found.size(), '\0');
        removed = true;
    });
    return removed;
}

void UnloadDictionary(EngineState& state) {
    state.wordBuffer = {};
    state.wordBufferSize = 0;
    state.wordIndex.Clear();
    state.dictionaryLoaded = false;
}

}  // namespace pz
