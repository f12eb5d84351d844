#pragma once
// CConfig reads and writes single keys of the INI file. It caches nothing: every call
// goes to the file, so a change by another writer is seen at the next read.
#include <string>
#include <string_view>

namespace pz {

class CConfig {
public:
    // The settings file "Mobrix.ini" in use: beside the program or in the user's config folder.
    CConfig();
    // Another INI file (the command line's --settings, tests).
    explicit CConfig(std::string iniPath);
    virtual ~CConfig() = default;

    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;
    // False when the file cannot be written; it then stays as it was.
    bool WriteInt(std::string_view section, std::string_view key, int value) const;
    bool WriteString(std::string_view section, std::string_view key, std::string_view text) const;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace pz
