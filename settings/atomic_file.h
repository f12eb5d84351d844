#pragma once
// The one reader and the one writer of every file the program reads whole or replaces:
// the settings file, the word file and PNG pictures. ReadableFile comes from the platform.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/file_ops.h"

namespace pz {

// A path of ours (UTF-8 everywhere) as the standard library's file calls take it: a plain
// string would be read in the system's code page on Windows.
inline std::filesystem::path FsPath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Replaces the file at path with bytes so that readers see either the old or the new
// content, never a truncated one: writes a temporary file of its own beside the target,
// flushes it to disk and renames it over the target. A symbolic link is followed: the file
// it names is replaced and the link stays. The new file keeps the old one's permissions
// (a new file gets newFileMode). False, with a message in error, when the folder or the
// disk refuses, the target is marked read-only (no write permission for anyone) or is no
// regular file; the target is then untouched and no
// temporary file is left behind.
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                           unsigned newFileMode = 0644);

// The whole file. False for a missing or unreadable file, anything that is no regular
// file, or one larger than maxBytes; error then says why. Never throws.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* error = nullptr,
                   std::uint64_t maxBytes = std::uint64_t{1} << 30);

// What a file's size and modification time say about it, for noticing that another program
// changed it: equal stamps mean no change seen. A missing file has ok false.
struct FileStamp {
    bool ok = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp StampOf(const std::string& path);

}  // namespace pz
