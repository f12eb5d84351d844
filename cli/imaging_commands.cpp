#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace pz::cli {

void RegisterImagingCommands(CLI::App& /*app*/) {}

}  // namespace pz::cli
