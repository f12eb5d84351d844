#include "settings/config.h"

#include "settings/atomic_file.h"
#include "settings/profile_text.h"
#include "platform/file_ops.h"
#include "platform/user_files.h"

#include <cstdint>

namespace pz {

namespace {
// The longest value a read returns.
constexpr size_t MAX_VALUE_LENGTH = 32766;
// A settings file is a few hundred bytes; one beyond this is no settings file of ours and
// reads as defaults rather than filling the memory.
constexpr std::uint64_t MAX_PROFILE_BYTES = std::uint64_t{16} << 20;

bool ReadProfileBytes(const std::string& path, std::string& bytes) {
    return ReadWholeFile(path, bytes, nullptr, MAX_PROFILE_BYTES);
}

ProfileText ReadProfile(const std::string& path) {
    std::string bytes;
    ReadProfileBytes(path, bytes);  // a missing file reads as empty: every key has its default
    return ProfileText(bytes);
}
}  // namespace

CConfig::CConfig() : path(SettingsFilePath()) {}

CConfig::CConfig(std::string iniPath) : path(std::move(iniPath)) {}

int CConfig::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
    ProfileText profile = ReadProfile(path);
    auto value = profile.Find(section, key);
    return value ? ProfileInt(*value) : defaultValue;
}

std::string CConfig::GetString(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const {
    ProfileText profile = ReadProfile(path);
    std::string_view value = profile.Find(section, key).value_or(defaultValue);
    return std::string(value.substr(0, MAX_VALUE_LENGTH));
}

bool CConfig::WriteInt(std::string_view section, std::string_view key, int value) const {
    return WriteString(section, key, std::to_string(value));
}

bool CConfig::WriteString(std::string_view section, std::string_view key,
                          std::string_view text) const {
    std::string bytes;
    // An existing file that cannot be read is left alone rather than replaced by one key.
    if (!ReadProfileBytes(path, bytes) && StatFile(path).exists) return false;
    ProfileText profile(bytes);
    profile.Set(section, key, text);
    return ReplaceFileAtomically(path, profile.Bytes());
}

}  // namespace pz
