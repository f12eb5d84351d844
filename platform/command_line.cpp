#include "platform/command_line.h"

namespace pz {

// The arguments are bytes here, UTF-8 in every locale we run in.
std::vector<std::string> CommandLineArguments(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace pz
