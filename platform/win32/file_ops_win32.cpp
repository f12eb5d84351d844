// The file services over the wide Win32 file API. Windows has no permission bits that a
// replacement could keep beyond the read-only mark, and symbolic links are followed by the
// system itself when a file is opened.
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/file_ops.h"
#include "platform/win32/wide_text.h"

namespace pz {

namespace {

using win32::Narrow;
using win32::Widen;

std::string SystemError(DWORD code = GetLastError()) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length ? Narrow({text, length}) : "error " + std::to_string(code);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message;
}

// Owns a file handle.
class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    bool Ok() const { return h_ != INVALID_HANDLE_VALUE; }
    bool Close() {
        const bool ok = !Ok() || CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
};

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A name of our own beside target that no other writer picks: the process and a counter.
std::wstring TempName(const std::wstring& target, unsigned attempt) {
    return target + L"." + std::to_wstring(GetCurrentProcessId()) + L"." + std::to_wstring(GetTickCount()) + L"." +
           std::to_wstring(attempt) + L".tmp";
}

// ReplaceFileW keeps the old file's attributes, security and streams on the new one, but it
// fails when the target is missing, and on some network shares; MoveFileExW then replaces
// in one step as well.
bool PutInPlace(const std::wstring& temp, const std::wstring& target, bool targetExists) {
    if (targetExists && ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                     nullptr, nullptr))
        return true;
    return MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

FileStatus StatFile(const std::string& path) {
    FileStatus status;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &data)) return status;
    status.exists = true;
    status.directory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    status.regular = !status.directory && (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) == 0;
    status.readOnly = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    status.mode = status.readOnly ? 0444 : 0644;
    return status;
}

// Opening a file follows its links; the replacement goes where the path names.
bool FollowLinks(std::string&) { return true; }

bool WriteAndReplace(const std::string& target, std::string_view bytes, const FileStatus& old,
                     unsigned newFileMode, std::string& error) {
    const std::wstring wideTarget = Widen(target);
    std::wstring temp;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temp = TempName(wideTarget, attempt);
        created = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    Handle file(created);
    if (!file.Ok()) {
        error = "cannot write beside " + target + ": " + SystemError();
        return false;
    }
    bool ok = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
    DWORD code = ok ? 0 : GetLastError();
    ok = file.Close() && ok;
    if (ok && !old.exists && (newFileMode & 0222) == 0) SetFileAttributesW(temp.c_str(), FILE_ATTRIBUTE_READONLY);
    if (ok && PutInPlace(temp, wideTarget, old.exists)) return true;
    if (!code) code = GetLastError();
    error = "cannot write " + target + ": " + SystemError(code);
    DeleteFileW(temp.c_str());
    return false;
}

ReadableFile::ReadableFile(const std::string& path) {
    // Shared for writing and deleting, so that an editor holding the file open does not stop
    // us reading it, and we do not stop its replacement.
    HANDLE h = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error_ = SystemError();
        return;
    }
    // FILE_FLAG_BACKUP_SEMANTICS opens folders too, so that they are told apart here.
    BY_HANDLE_FILE_INFORMATION info{};
    LARGE_INTEGER size{};
    if (!GetFileInformationByHandle(h, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &size)) {
        error_ = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? "is a directory" : "not a regular file";
        CloseHandle(h);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(h);
    size_ = std::uint64_t(size.QuadPart);
}

ReadableFile::~ReadableFile() {
    if (handle_ != INVALID) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::size_t ReadableFile::Read(char* out, std::size_t size) {
    std::size_t done = 0;
    while (handle_ != INVALID && done < size) {
        const DWORD chunk = DWORD(std::min<std::size_t>(size - done, 1u << 30));
        DWORD n = 0;
        if (!ReadFile(reinterpret_cast<HANDLE>(handle_), out + done, chunk, &n, nullptr)) {
            error_ = SystemError();
            break;
        }
        if (n == 0) break;
        done += n;
    }
    return done;
}

}  // namespace pz
