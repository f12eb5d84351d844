#include "platform/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pz {

namespace {

// Like the kernel's own limit on a chain of links.
constexpr int MAX_LINK_HOPS = 40;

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

// The replacement gets the old file's permissions and, where we may, its owner.
void CopyOwnerAndMode(int fd, const std::string& oldPath, const FileStatus& old, unsigned newFileMode) {
    if (!old.exists) {
        ::fchmod(fd, static_cast<mode_t>(newFileMode & 07777));
        return;
    }
    struct stat info {};
    if (::geteuid() == 0 && ::stat(oldPath.c_str(), &info) == 0 && ::fchown(fd, info.st_uid, info.st_gid) != 0) {
        // another owner is not ours to give; the file stays ours
    }
    ::fchmod(fd, static_cast<mode_t>(old.mode & 07777));
}

}  // namespace

FileStatus StatFile(const std::string& path) {
    FileStatus status;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return status;
    status.exists = true;
    status.regular = S_ISREG(info.st_mode);
    status.directory = S_ISDIR(info.st_mode);
    status.readOnly = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    status.mode = info.st_mode & 07777;
    return status;
}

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

bool WriteAndReplace(const std::string& target, std::string_view bytes, const FileStatus& old,
                     unsigned newFileMode, std::string& error) {
    std::string pattern = target + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    FileHandle temp(::mkostemp(name.data(), O_CLOEXEC));
    if (temp.get() < 0) {
        error = "cannot write beside " + target + ": " + SystemError();
        return false;
    }
    CopyOwnerAndMode(temp.get(), target, old, newFileMode);
    bool ok = WriteAll(temp.get(), bytes) && ::fsync(temp.get()) == 0;
    ok = temp.closeChecked() && ok;
    // rename() replaces the target in one step within a file system.
    if (ok && std::rename(name.data(), target.c_str()) == 0) return true;
    error = "cannot write " + target + ": " + SystemError();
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
    handle_ = fd;
    size_ = static_cast<std::uint64_t>(info.st_size);
}

ReadableFile::~ReadableFile() {
    if (handle_ != INVALID) ::close(int(handle_));
}

std::size_t ReadableFile::Read(char* out, std::size_t size) {
    std::size_t done = 0;
    while (handle_ != INVALID && done < size) {
        ssize_t n = ::read(int(handle_), out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error_ = SystemError();
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

}  // namespace pz
