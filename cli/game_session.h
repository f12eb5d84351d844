#pragma once
// The game commands work on a core session over a desktop, as the program does.
#include <string>

#include "screen/session.h"
#include "settings/config.h"

namespace CLI {
class App;
}

namespace pz::cli {

// play: registered with read and watch.
void RegisterPlayCommand(CLI::App& app);
// calibrate: registered with read.
void RegisterCalibrateCommand(CLI::App& app);

// The --look option: "" keeps the settings' look.
void SetLookOption(const std::string& look);
// The settings with the look of --look, when given.
AppSettings WithLookOption(AppSettings settings);
// What the session's look took from the shipped look, on stderr.
void SayLookNotes(const Look& look);

}  // namespace pz::cli
