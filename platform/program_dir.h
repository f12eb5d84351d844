#pragma once
// The folder of the running executable: "next to the executable" for every file the
// program keeps there ("Mobrix.ini", "dictionary.dat", templates/, sounds).
#include <string>
#include <string_view>

namespace pz {

// The executable's folder with a trailing '/', or "./" when it cannot be found.
std::string ProgramDir();

// ProgramDir() followed by name.
std::string BesideProgram(std::string_view name);

}  // namespace pz
