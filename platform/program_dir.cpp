#include "platform/program_dir.h"

#include <filesystem>
#include <system_error>

namespace pz {

std::string ProgramDir() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path()) return "./";
    std::string dir = exe.parent_path().string();
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string BesideProgram(std::string_view name) {
    std::string path = ProgramDir();
    path += name;
    return path;
}

}  // namespace pz
