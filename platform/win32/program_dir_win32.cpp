// The program's folder on Windows: from the module file name, in the wide API (a user
// folder "Zoë" is not in every code page), given back in UTF-8 with '/' separators, which
// the system accepts as well.
#include <windows.h>

#include <string>

#include "platform/program_dir.h"
#include "platform/win32/wide_text.h"

namespace pz {

std::string ProgramDir() {
    // Long paths need a buffer beyond MAX_PATH: grow until the name fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) return "./";
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::string dir = win32::Narrow(path);
    for (char& c : dir)
        if (c == '\\') c = '/';
    const size_t slash = dir.rfind('/');
    return slash == std::string::npos ? "./" : dir.substr(0, slash + 1);
}

std::string BesideProgram(std::string_view name) {
    std::string path = ProgramDir();
    path += name;
    return path;
}

}  // namespace pz
