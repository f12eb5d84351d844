#include "settings/atomic_file.h"

#include <exception>

namespace pz {

namespace {

void SetError(std::string* error, const std::string& message) {
    if (error) *error = message;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                           unsigned newFileMode) {
    std::string target = path;
    if (!FollowLinks(target)) {
        SetError(error, path + ": too many levels of symbolic links");
        return false;
    }
    const FileStatus old = StatFile(target);
    if (old.exists && !old.regular) {
        SetError(error, path + ": not a regular file");
        return false;
    }
    // A file marked read-only stays, as opening it for writing would fail; the replace call
    // would replace it regardless, for root even without the marks.
    if (old.exists && old.readOnly) {
        SetError(error, path + ": the file is read-only");
        return false;
    }
    std::string message;
    if (WriteAndReplace(target, bytes, old, newFileMode, message)) return true;
    SetError(error, message);
    return false;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* error, std::uint64_t maxBytes) {
    ReadableFile file(path);
    if (!file.Ok()) {
        SetError(error, file.Error());
        return false;
    }
    if (file.Size() > maxBytes) {
        SetError(error, "file too large");
        return false;
    }
    try {
        bytes.resize(static_cast<std::size_t>(file.Size()));
    } catch (const std::exception&) {
        SetError(error, "out of memory");
        return false;
    }
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    if (!file.Error().empty()) {
        SetError(error, file.Error());
        return false;
    }
    return true;
}

FileStamp StampOf(const std::string& path) {
    std::error_code error;
    FileStamp stamp;
    const std::filesystem::path file = FsPath(path);
    if (!std::filesystem::is_regular_file(file, error)) return stamp;
    stamp.size = std::filesystem::file_size(file, error);
    if (!error) stamp.written = std::filesystem::last_write_time(file, error);
    stamp.ok = !error;
    return stamp;
}

}  // namespace pz
