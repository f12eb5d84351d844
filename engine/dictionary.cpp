#include "engine/dictionary.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <new>
#include <thread>
#include <unordered_set>

#include "engine/code_page.h"
#include "settings/atomic_file.h"
#include "platform/file_ops.h"
#include "platform/user_files.h"

namespace pz {

namespace {

constexpr const char* DEFAULT_DICTIONARY = "dictionary.dat";
constexpr size_t MIN_REMOVED = 3;
constexpr const char* BACKUP_SUFFIX = ".bak";

namespace fs = std::filesystem;

// Before the first rewrite of a word file in this session its content is kept beside it, with
// its permissions, so that no edit loses what the user had. Another program editing the same
// file keeps its own copy: the first free name of "<name>.bak", "<name>.bak.2" ...; when all
// are taken the oldest is replaced. False when that copy cannot be made; the file must then
// not be rewritten.
constexpr int MAX_BACKUPS = 9;

std::string BackupPath(const std::string& path) {
    std::error_code ignored;
    std::string oldest;
    fs::file_time_type oldestTime = fs::file_time_type::max();
    for (int n = 1; n <= MAX_BACKUPS; ++n) {
        std::string candidate = path;
        candidate += BACKUP_SUFFIX;
        if (n > 1) candidate += '.' + std::to_string(n);
        if (!fs::exists(FsPath(candidate), ignored)) return candidate;
        const fs::file_time_type written = fs::last_write_time(FsPath(candidate), ignored);
        if (written < oldestTime) {
            oldestTime = written;
            oldest = candidate;
        }
    }
    return oldest;
}

bool KeepPreviousOnce(EngineState& state, const std::string& path) {
    auto& kept = state.backedUpFiles;
    if (std::find(kept.begin(), kept.end(), path) != kept.end()) return true;
    std::string previous;
    const FileStatus status = StatFile(path);
    if (!ReadWholeFile(path, previous)) {
        if (status.exists) return false;  // there but unreadable
    } else {
        const unsigned mode = status.exists ? status.mode : 0644;
        if (!ReplaceFileAtomically(BackupPath(path), previous, nullptr, mode)) return false;
    }
    kept.push_back(path);
    return true;
}

// Calls visit for every word of text, a word being a run of letters as the loader sees it.
template <typename Visit>
void ForEachWordOf(std::string_view text, Visit visit) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && IsLetter(static_cast<unsigned char>(text[i]))) continue;
        if (i > start) visit(text.substr(start, i - start));
        start = i + 1;
    }
}

// The words another program put into the file since we read it: on disk now, but neither
// among ours nor removed by us. Each once, in file order, each followed by CR LF.
std::string WordsAddedElsewhere(const EngineState& state, const std::string& path,
                                std::unordered_set<std::string_view> known) {
    std::string onDisk;
    if (!ReadWholeFile(path, onDisk)) return {};
    known.insert(state.removedWords.begin(), state.removedWords.end());
    std::string added;
    ForEachWordOf(onDisk, [&](std::string_view word) {
        if (!known.insert(word).second) return;
        added += word;
        added += "\r\n";
    });
    return added;
}

// A file another program rewrites in place can be caught half-written. It is read again when
// it changed during the read, and a file changed lately must also stay unchanged for a moment
// after the read; a file that never settles is not read at all. (File times come from a
// coarse clock, so "lately" is generous.)
constexpr auto RECENT = std::chrono::seconds(2);
constexpr auto SETTLE_TIME = std::chrono::milliseconds(100);
constexpr auto RETRY_PAUSE = std::chrono::milliseconds(20);
constexpr int SETTLE_ATTEMPTS = 20;

enum class ReadOutcome { Whole, Missing, Unsettled };

// The file's bytes followed by one NUL.
ReadOutcome ReadSettled(const std::string& path, std::vector<char>& bytes) {
    for (int attempt = 0; attempt < SETTLE_ATTEMPTS; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(RETRY_PAUSE);
        const FileStamp before = StampOf(path);
        // A directory, FIFO or device is as good as missing, and is never waited on.
        ReadableFile file(path);
        if (!file.Ok() || file.Size() >= std::numeric_limits<std::uint32_t>::max()) return ReadOutcome::Missing;
        bytes.assign(size_t(file.Size()) + 1, '\0');
        const std::size_t read = file.Read(bytes.data(), size_t(file.Size()));
        char beyond = 0;
        const bool whole = read == file.Size() && file.Read(&beyond, 1) == 0;
        if (!whole || !before.ok || before.size != file.Size() || !(StampOf(path) == before)) continue;
        const auto age = fs::file_time_type::clock::now() - before.written;
        if (age >= decltype(age)::zero() && age < RECENT) {
            std::this_thread::sleep_for(SETTLE_TIME);
            if (!(StampOf(path) == before)) continue;
        }
        return ReadOutcome::Whole;
    }
    return ReadOutcome::Unsettled;
}

}  // namespace

std::string DictionaryFilePath(const std::string& configuredName) {
    return configuredName == DEFAULT_DICTIONARY ? DefaultWordFile(ProgramFiles()) : configuredName;
}

bool LoadDictionary(EngineState& state, const std::string& path) {
    try {
        std::vector<char> bytes;
        const ReadOutcome outcome = ReadSettled(path, bytes);
        state.dictionaryMissing = outcome == ReadOutcome::Missing;
        if (outcome != ReadOutcome::Whole) return false;  // an unsettled file is tried again later
        UnloadDictionary(state);
        for (char& c : bytes)
            if (!IsLetter(static_cast<unsigned char>(c))) c = '\0';
        state.wordBufferSize = static_cast<std::uint32_t>(bytes.size() - 1);
        state.wordBuffer = std::move(bytes);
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
    std::unordered_set<std::string_view> ours;
    for (std::uint32_t pos = 0; pos < state.wordBufferSize;) {
        std::string_view word(state.wordBuffer.data() + pos);
        if (word.empty()) {
            ++pos;
            continue;
        }
        bytes += word;
        bytes += "\r\n";
        ours.insert(word);
        pos += static_cast<std::uint32_t>(word.size());
    }
    if (!extraWord.empty()) {
        bytes += extraWord;
        bytes += "\r\n";
        ours.insert(extraWord);
    }
    // Never drop what another program wrote into the file meanwhile.
    bytes += WordsAddedElsewhere(state, path, std::move(ours));
    if (!KeepPreviousOnce(state, path) || !ReplaceFileAtomically(path, bytes)) return false;
    state.removedWords.clear();
    return true;
}

bool RemoveWord(EngineState& state, std::string_view word) {
    bool removed = false;
    if (word.size() < MIN_REMOVED) return false;
    ForEachWord(state.wordBuffer, state.wordBufferSize, [&](std::uint32_t pos, std::string_view found) {
        if (found != word) return;
        std::fill_n(state.wordBuffer.begin() + pos, found.size(), '\0');
        removed = true;
    });
    // The next save must not take the word back from the file as another program's.
    if (removed) state.removedWords.emplace_back(word);
    return removed;
}

void UnloadDictionary(EngineState& state) {
    state.wordBuffer = {};
    state.wordBufferSize = 0;
    state.wordIndex.Clear();
    state.dictionaryLoaded = false;
}

}  // namespace pz
