#pragma once
// Where the program's files live. A program in a folder it can write (the build folder, a
// copy the user unpacked) keeps everything beside itself, as it always did. An installed one
// (<prefix>/bin/ beside <prefix>/share/plinket-zubbit/), or one in a folder it cannot write,
// keeps "Mobrix.ini" in $XDG_CONFIG_HOME/plinket-zubbit/ (default ~/.config) and the user's
// word file, templates/ and bug reports in $XDG_DATA_HOME/plinket-zubbit/ (default
// ~/.local/share); what it ships (the default word file, the practice game, the help page) it
// reads from its shared folder.
#include <string>
#include <string_view>

namespace pz {

struct FileLocations {
    std::string configDir;  // holds "Mobrix.ini"; every folder here ends in '/'
    std::string dataDir;    // the user's "dictionary.dat", templates/ and bug-reports/
    std::string sharedDir;  // what the program ships, read-only when installed
    bool besideProgram = false;
    // A folder that could not be made or written (settings or words there are not kept);
    // empty when every folder is writable.
    std::string unwritable;
};

// What the choice depends on besides the file system.
struct LocationEnvironment {
    std::string programDir;  // ends in '/'
    std::string home;
    std::string xdgConfigHome;
    std::string xdgDataHome;
};

// Makes the user's folders when they are missing.
FileLocations ChooseFileLocations(const LocationEnvironment& env);

// This process's executable folder and environment variables.
LocationEnvironment CurrentLocationEnvironment();

// This process's locations, chosen at the first call.
const FileLocations& ProgramFiles();

// The settings file "Mobrix.ini" in use.
std::string SettingsFilePath();
// A file of the user's (templates/..., bug-reports).
std::string UserDataPath(std::string_view name);
// A file the program ships (help/index.html, practice/...).
std::string SharedDataPath(std::string_view name);

// The word file "dictionary.dat" for the given locations: the user's copy, made from the
// shipped one at its first use (so the editor can change it); the shipped one when no copy
// can be made; the user's (missing) path when neither exists.
std::string DefaultWordFile(const FileLocations& where);

}  // namespace pz
