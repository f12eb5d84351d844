#pragma once
// One run of the assistant's core over a desktop its caller opened: the imaging state, the
// random source, the settings, the shared values, the word engine and the game screen, built
// the same way by the program, the command line, the tests and the benchmarks. Nothing below
// reaches for them: each part is handed down by reference (desktop, imaging and random to the
// capture, search and click functions; the rest to the screen and the automation).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/shared_values.h"
#include "imaging/imaging_state.h"
#include "input/random_source.h"
#include "look/look.h"
#include "platform/desktop.h"
#include "screen/game_screen.h"
#include "settings/app_settings.h"

namespace pz {

struct Session {
    // Builds the session's game screen; tests hand in one of their own.
    using ScreenFactory = std::function<std::unique_ptr<GameScreen>(Session&)>;

    // desktop must outlive the session. The look is the one settings.look names. Without a seed the random source, and through it the
    // engine's list order, is seeded from the system; a seeded session repeats its draws.
    explicit Session(Desktop& desktop, const AppSettings& settings = {},
                     std::optional<uint32_t> seed = std::nullopt, const ScreenFactory& makeScreen = {});
    // Waits for a running search before the parts go.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Desktop& desktop;
    ImagingState imaging;
    RandomSource random;
    AppSettings settings;
    SharedValues shared;
    Engine engine;
    // What the game screen reads with: its pictures, letters and colours.
    Look look;

    // Reads with another look from now on.
    void UseLook(Look other);

private:
    std::unique_ptr<GameScreen> screen_;

public:
    GameScreen& screen;
};

}  // namespace pz
