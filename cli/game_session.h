#pragma once
// The game commands work on a core session over a desktop, as the program does.
#include "screen/session.h"
#include "settings/config.h"

namespace CLI {
class App;
}

namespace pz::cli {

// play: registered with read and watch.
void RegisterPlayCommand(CLI::App& app);

}  // namespace pz::cli
