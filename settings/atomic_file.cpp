#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace pz {

namespace {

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
        if (written < 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The temporary file gets the old file's permissions, so a replace keeps them.
void CopyMode(const std::string& path, int fd) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) ::fchmod(fd, info.st_mode & 07777);
    else ::fchmod(fd, 0644);
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    // A file marked read-only stays, as opening it for writing would fail; the rename below
    // would replace it regardless, for root even without the marks.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    FileHandle temp(::mkstemp(name.data()));
    if (temp.get() < 0) return false;
    CopyMode(path, temp.get());
    bool ok = WriteAll(temp.get(), bytes) && ::fsync(temp.get()) == 0;
    ok = temp.closeChecked() && ok;
    if (ok && std::rename(name.data(), path.c_str()) == 0) return true;
    std::remove(name.data());
    return false;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace pz
