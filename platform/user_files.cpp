#include "platform/user_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/program_dir.h"

namespace fs = std::filesystem;

namespace pz {

namespace {

constexpr const char* APP_FOLDER = "plinket-zubbit";
constexpr const char* SETTINGS_FILE = "Mobrix.ini";
constexpr const char* WORD_FILE = "dictionary.dat";

std::string WithSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// Whether a file can be made in dir: settings and word files are replaced through a new file
// beside them, so the folder itself must take one (a root user's view of a read-only mount
// or a folder with an access list included).
bool CanWriteIn(const std::string& dir) {
    const fs::path probe = fs::path(dir) / ".plinket-zubbit-write-test";
    bool ok = false;
    {
        std::ofstream file(probe, std::ios::binary | std::ios::trunc);
        ok = file.good();
    }
    std::error_code ignored;
    fs::remove(probe, ignored);
    return ok;
}

// <prefix>/bin/ with <prefix>/share/plinket-zubbit/ beside it: the installed layout.
std::string InstalledShareDir(const std::string& programDir) {
    const fs::path bin = fs::path(programDir).parent_path();
    if (bin.filename() != "bin") return {};
    const fs::path share = bin.parent_path() / "share" / APP_FOLDER;
    std::error_code error;
    if (!fs::is_directory(share, error)) return {};
    return WithSlash(share.lexically_normal().string());
}

// $XDG_..._HOME/plinket-zubbit/, or HOME/fallback/plinket-zubbit/; a relative variable is
// ignored, as the base-directory rules say. Empty without a home.
std::string XdgDir(const std::string& xdgValue, const std::string& home, const char* fallback) {
    if (!xdgValue.empty() && xdgValue.front() == '/') return WithSlash(xdgValue) + APP_FOLDER + "/";
    if (home.empty()) return {};
    return WithSlash(home) + fallback + "/" + APP_FOLDER + "/";
}

// Makes dir when missing; false when it cannot be made or written.
bool Usable(const std::string& dir) {
    if (dir.empty()) return false;
    std::error_code error;
    fs::create_directories(dir, error);
    return !error && CanWriteIn(dir);
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

FileLocations ChooseFileLocations(const LocationEnvironment& env) {
    FileLocations where;
    const std::string installedShare = InstalledShareDir(env.programDir);
    where.sharedDir = installedShare.empty() ? env.programDir : installedShare;
    // An installed program never writes beside itself, not even as root.
    if (installedShare.empty() && CanWriteIn(env.programDir)) {
        where.configDir = where.dataDir = env.programDir;
        where.besideProgram = true;
        return where;
    }
    where.configDir = XdgDir(env.xdgConfigHome, env.home, ".config");
    where.dataDir = XdgDir(env.xdgDataHome, env.home, ".local/share");
    if (!Usable(where.configDir))
        where.unwritable = where.configDir.empty() ? "$HOME (not set)" : where.configDir;
    else if (!Usable(where.dataDir))
        where.unwritable = where.dataDir.empty() ? "$HOME (not set)" : where.dataDir;
    // Without a home the shipped files are read where they are, and nothing is written.
    if (where.configDir.empty()) where.configDir = where.sharedDir;
    if (where.dataDir.empty()) where.dataDir = where.sharedDir;
    return where;
}

LocationEnvironment CurrentLocationEnvironment() {
    return {ProgramDir(), Env("HOME"), Env("XDG_CONFIG_HOME"), Env("XDG_DATA_HOME")};
}

const FileLocations& ProgramFiles() {
    static const FileLocations where = ChooseFileLocations(CurrentLocationEnvironment());
    return where;
}

std::string SettingsFilePath() { return ProgramFiles().configDir + SETTINGS_FILE; }

std::string UserDataPath(std::string_view name) {
    std::string path = ProgramFiles().dataDir;
    path += name;
    return path;
}

std::string SharedDataPath(std::string_view name) {
    std::string path = ProgramFiles().sharedDir;
    path += name;
    return path;
}

std::string DefaultWordFile(const FileLocations& where) {
    const std::string own = where.dataDir + WORD_FILE;
    const std::string shipped = where.sharedDir + WORD_FILE;
    std::error_code error;
    if (own == shipped || fs::exists(own, error) || !fs::is_regular_file(shipped, error)) return own;
    // Copied under a temporary name and renamed, so that a full disk leaves no half file
    // that would later pass for the user's word list.
    const std::string part = own + ".part";
    fs::copy_file(shipped, part, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(part, own, error);
    if (!error) return own;
    std::error_code ignored;
    fs::remove(part, ignored);
    return shipped;
}

}  // namespace pz
