#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace pz::cli {

void RegisterWindowCommands(CLI::App& /*app*/) {}

}  // namespace pz::cli
