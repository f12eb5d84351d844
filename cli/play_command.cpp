// play: the program's auto-play without its window, for scripts and for trying it. Each step
// reads the game, asks the word engine what to do and lets the move player do it.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/desktop_session.h"
#include "cli/game_session.h"

namespace pz::cli {

namespace {

constexpr uint32_t SEARCH_POLL_MS = 20;
constexpr uint32_t NOT_FOUND_PAUSE_MS = 500;
constexpr uint32_t STEP_PER_SPEED_MS = 301;
constexpr uint32_t MONITOR_MS = 500;
constexpr int WARM_UP_READINGS = 20;

struct PlayOptions {
    int words = 5;
    int speed = 0;  // 0: the settings' PlaySpeed
    int seconds = 300;
};

// The engine's answer to this reading, waiting for a search it starts.
ActionList NextActions(Session& game, Desktop& desktop, const std::string& state) {
    ActionList actions = game.engine.Analyse(state);
    if (!actions.empty()) return actions;
    while (game.engine.State().engineBusy) desktop.Sleep(SEARCH_POLL_MS);
    if (game.engine.State().searchResult.load() == FOUND_WORDS) return {PLAY_SELECTED_WORD};
    return {};
}

// One step; true when it played a word.
bool Step(Session& game, Desktop& desktop) {
    const std::string state = game.screen.ReadGameState();
    if (!game.screen.IsGameLocated()) return false;
    if (!game.screen.IsGameInForeground()) game.screen.BringGameToFront();
    const ActionList actions = NextActions(game, desktop, state);
    if (actions.empty()) return false;
    const WordList& list = game.shared.wordList;
    const std::string word = list.Text(list.Selection());
    // The move player asks for the selection handling after every word it plays.
    game.shared.selectionRefreshPending = false;
    game.screen.PlayActions(actions);
    const bool played = game.shared.selectionRefreshPending.exchange(false);
    if (played) {
        std::printf("played %s\n", word.c_str());
    } else if (actions.front() != PLAY_SELECTED_WORD) {
        std::printf("clicked %d\n", actions.front());
    }
    std::fflush(stdout);
    return played;
}

// As the program's monitor does before the user starts auto-play: find the game, bring it
// to the front, let the browser preparation (zoom reset, page sizing) happen, which it never
// does during auto-play; without the sizing the interstitial pages cannot be recognised.
void WarmUp(Session& game, Desktop& desktop) {
    for (int reading = 0; reading < WARM_UP_READINGS; ++reading) {
        game.screen.ReadGameState();
        if (game.screen.HasGameWindow() && !game.screen.IsGameInForeground()) game.screen.BringGameToFront();
        if (game.screen.IsGameLocated() && !game.screen.ZoomResetPending()) return;
        desktop.Sleep(MONITOR_MS);
    }
}

void RunPlay(const PlayOptions& o) {
    DesktopSession desktop;
    if (!desktop) return;
    AppSettings settings = LoadSettings(CConfig());
    if (o.speed > 0) settings.PlaySpeed = o.speed;
    Session game(*desktop, settings);
    Desktop& d = *desktop;
    WarmUp(game, d);
    game.shared.autoPlay = true;
    const uint32_t start = d.TickCount();
    int played = 0;
    while (played < o.words) {
        if (d.TickCount() - start > uint32_t(o.seconds) * 1000u || d.ConnectionLost()) {
            std::fprintf(stderr, "plinket-cli: gave up after %d s with %d of %d words played%s\n", o.seconds, played,
                         o.words, game.screen.IsGameLocated() ? "" : "; no game found");
            SetExitCode(EXIT_NOT_FOUND);
            return;
        }
        if (Step(game, d)) ++played;
        if (game.engine.State().dictionaryMissing) return Fail(("cannot read the word file " + game.engine.DictionaryFilePath()).c_str());
        const bool located = game.screen.IsGameLocated();
        d.Sleep(located ? uint32_t(std::clamp(game.settings.PlaySpeed, 1, 10)) * STEP_PER_SPEED_MS : NOT_FOUND_PAUSE_MS);
    }
    std::printf("%d words played\n", played);
}

}  // namespace

void RegisterPlayCommand(CLI::App& app) {
    auto options = std::make_shared<PlayOptions>();
    CLI::App* play = app.add_subcommand("play", "Locate the game on the desktop and play words with the mouse, then exit");
    play->add_option("--words", options->words, "words to play (default 5)")->check(CLI::Range(1, 10000));
    play->add_option("--speed", options->speed, "play speed 1 (fast) to 10; default the settings' PlaySpeed")
        ->check(CLI::Range(1, 10));
    play->add_option("--seconds", options->seconds, "give up after this long (default 300)")
        ->check(CLI::Range(1, 86400));
    play->callback([options] { RunPlay(*options); });
}

}  // namespace pz::cli
