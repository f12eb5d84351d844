#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace pz::cli {

void RegisterEngineCommands(CLI::App& /*app*/) {}

}  // namespace pz::cli
