#pragma once
// The program's command-line arguments in UTF-8, the program's name first. Windows hands
// main() its arguments in the local code page, which has no "ë" in some and mangles others,
// so there they are read again from the system's UTF-16 command line.
#include <string>
#include <vector>

namespace pz {

std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace pz
