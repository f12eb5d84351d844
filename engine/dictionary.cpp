#include "engine/dictionary.h"

#include <sys/stat.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <new>

#include "engine/code_page.h"
#include "settings/atomic_file.h"
#include "platform/program_dir.h"

namespace pz {

namespace {

constexpr const char* DEFAULT_DICTIONARY = "dictionary.dat";
constexpr size_t MIN_SAVED = 2;
constexpr size_t MAX_SAVED = 10;
constexpr size_t MIN_REMOVED = 3;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The file's size, or false when it is no regular file the buffer can hold.
bool FileSize(std::FILE* file, std::uint32_t& size) {
    struct stat info {};
    if (::fstat(::fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (info.st_size >= static_cast<off_t>(std::numeric_limits<std::uint32_t>::max())) return false;
    size = static_cast<std::uint32_t>(info.st_size);
    return true;
}

}  // namespace

std::string DictionaryFilePath(const std::string& configuredName) {
    return configuredName == DEFAULT_DICTIONARY ? BesideProgram(DEFAULT_DICTIONARY) : configuredName;
}

bool LoadDictionary(EngineState& state, const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"));
    std::uint32_t size = 0;
    if (!file || !FileSize(file.get(), size)) {
        state.dictionaryMissing = true;
        return false;
    }
    state.dictionaryMissing = false;
    UnloadDictionary(state);
    try {
        state.wordBuffer.assign(size_t{size} + 1, '\0');
        size_t read = std::fread(state.wordBuffer.data(), 1, size, file.get());
        (void)read;  // a short read leaves the rest NUL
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

bool SaveDictionary(const EngineState& state, const std::string& path, std::string_view extraWord) {
    std::string bytes;
    ForEachWord(state.wordBuffer, state.wordBufferSize, [&](std::uint32_t, std::string_view word) {
        if (word.size() < MIN_SAVED || word.size() > MAX_SAVED) return;
        bytes += word;
        bytes += "\r\n";
    });
    if (!extraWord.empty()) {
        bytes += extraWord;
        bytes += "\r\n";
    }
    return ReplaceFileAtomically(path, bytes);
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
