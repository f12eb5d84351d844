#pragma once
// What the program owns for its automation, owned by one command instead: the settings, the
// shared values, the word engine and the game screen over a desktop.
#include "engine/engine.h"
#include "engine/shared_values.h"
#include "screen/game_screen.h"
#include "settings/app_settings.h"
#include "settings/config.h"

namespace CLI {
class App;
}

namespace pz::cli {

struct GameSession {
    GameSession(Desktop& desktop, const AppSettings& loaded)
        : settings(loaded), engine(settings, shared), screen(desktop, settings, shared, engine.State()) {}

    AppSettings settings;
    SharedValues shared;
    Engine engine;
    GameScreen screen;
};

// play: registered with read and watch.
void RegisterPlayCommand(CLI::App& app);

}  // namespace pz::cli
