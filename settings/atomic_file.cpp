#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace pz {

namespace {

// Like the kernel's own limit on a chain of links.
constexpr int MAX_LINK_HOPS = 40;

void SetError(std::string* error, const std::string& message) {
    if (error) *error = message;
}

std::string SystemError() { return std::strerror(errno); }

// Owns a file descriptor.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    bool closeChecked() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The file a chain of symbolic links ends at (path itself when it is no link), or false
// for a loop of links.
bool FollowLinks(std::string& path) {
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        std::vector<char> target(PATH_MAX);
        ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<size_t>(length) >= target.size()) return false;
        std::string next(target.data(), static_cast<size_t>(length));
        if (next[0] != '/') {
            const size_t slash = path.rfind('/');
            if (slash != std::string::npos) next = path.substr(0, slash + 1) + next;
        }
        path = next;
    }
    return false;
}

// The replacement gets the old file's permissions and, where we may, its owner.
void CopyOwnerAndMode(int fd, const struct stat* old, unsigned newFileMode) {
    if (!old) {
        ::fchmod(fd, static_cast<mode_t>(newFileMode & 07777));
        return;
    }
    if (::geteuid() == 0 && ::fchown(fd, old->st_uid, old->st_gid) != 0) {
        // another owner is not ours to give; the file stays ours
    }
    ::fchmod(fd, old->st_mode & 07777);
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                           unsigned newFileMode) {
    std::string target = path;
    if (!FollowLinks(target)) {
        SetError(error, path + ": too many levels of symbolic links");
        return false;
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        SetError(error, path + ": not a regular file");
        return false;
    }
    // A file marked read-only stays, as opening it for writing would fail; the rename below
    // would replace it regardless, for root even without the marks.
    if (exists && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        SetError(error, path + ": the file is read-only");
        return false;
    }
    std::string pattern = target + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    FileHandle temp(::mkostemp(name.data(), O_CLOEXEC));
    if (temp.get() < 0) {
        SetError(error, "cannot write beside " + path + ": " + SystemError());
        return false;
    }
    CopyOwnerAndMode(temp.get(), exists ? &old : nullptr, newFileMode);
    bool ok = WriteAll(temp.get(), bytes) && ::fsync(temp.get()) == 0;
    ok = temp.closeChecked() && ok;
    if (ok && std::rename(name.data(), target.c_str()) == 0) return true;
    SetError(error, "cannot write " + path + ": " + SystemError());
    std::remove(name.data());
    return false;
}

ReadableFile::ReadableFile(const std::string& path) {
    // Not blocking: opening a FIFO for reading would otherwise wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error_ = SystemError();
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error_ = S_ISDIR(info.st_mode) ? "is a directory" : "not a regular file";
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(info.st_size);
}

ReadableFile::~ReadableFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t ReadableFile::Read(char* out, std::size_t size) {
    std::size_t done = 0;
    while (fd_ >= 0 && done < size) {
        ssize_t n = ::read(fd_, out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error_ = SystemError();
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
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
    if (!std::filesystem::is_regular_file(path, error)) return stamp;
    stamp.size = std::filesystem::file_size(path, error);
    if (!error) stamp.written = std::filesystem::last_write_time(path, error);
    stamp.ok = !error;
    return stamp;
}

}  // namespace pz
