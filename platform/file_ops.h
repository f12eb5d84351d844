#pragma once
// The file services the core takes from the system: what a path names, reading a regular
// file, and putting a new file in an old one's place in one step. Paths are UTF-8 on every
// system. One implementation per system: file_ops_posix.cpp, win32/file_ops_win32.cpp.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pz {

struct FileStatus {
    bool exists = false;
    bool regular = false;
    bool directory = false;
    bool readOnly = false;  // marked so that nobody may write it
    unsigned mode = 0;      // permission bits, where the system has them
};

// What path names, symbolic links followed.
FileStatus StatFile(const std::string& path);

// The file a chain of symbolic links ends at (path itself when it is no link); false for a
// loop of links.
bool FollowLinks(std::string& path);

// Writes bytes to a new file beside target, flushes it to disk and puts it in target's place
// in one step, so that readers see the old content or the new, never a part. The new file
// keeps old's permissions when old exists, else gets newFileMode. False with a message in
// error when the folder or the disk refuses; target is then untouched and no temporary file
// is left behind.
bool WriteAndReplace(const std::string& target, std::string_view bytes, const FileStatus& old,
                     unsigned newFileMode, std::string& error);

// A regular file opened for reading. Directories, FIFOs, devices and sockets are refused
// without waiting on them.
class ReadableFile {
public:
    explicit ReadableFile(const std::string& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool Ok() const { return handle_ != INVALID; }
    // Why it could not be opened or read: "is a directory", "not a regular file", ...
    const std::string& Error() const { return error_; }
    std::uint64_t Size() const { return size_; }
    // Reads up to size bytes into out; the number read (fewer when the file shrank).
    std::size_t Read(char* out, std::size_t size);

private:
    // A file descriptor or a system handle.
    static constexpr std::intptr_t INVALID = -1;
    std::intptr_t handle_ = INVALID;
    std::uint64_t size_ = 0;
    std::string error_;
};

}  // namespace pz
