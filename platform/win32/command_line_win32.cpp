#include <windows.h>
#include <shellapi.h>

#include "platform/command_line.h"
#include "platform/win32/wide_text.h"

namespace pz {

// CommandLineToArgvW splits as the C runtime does (quotes, backslashes before quotes).
std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide || count != argc) {
        if (wide) LocalFree(wide);
        return {argv, argv + argc};
    }
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) args.push_back(win32::Narrow(wide[i]));
    LocalFree(wide);
    return args;
}

}  // namespace pz
