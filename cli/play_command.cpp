// play: the program's auto-play without its window, for scripts and for trying it. The same
// automation the program runs on its timers runs here on a loop of our own, as if the user
// had clicked AutoPlay: Pause, Escape held or the mouse button held still stop it too.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "automation/automation.h"
#include "cli/commands.h"
#include "cli/desktop_session.h"
#include "cli/game_session.h"
#include "platform/stop_signals.h"

namespace pz::cli {

namespace {

constexpr uint32_t MONITOR_MS = 500;
constexpr int WARM_UP_READINGS = 20;

struct PlayOptions {
    int words = 5;
    int speed = 0;  // 0: the settings' PlaySpeed
    int seconds = 300;
};

// The automation's timers on the desktop's clock: the loop sleeps until the next one is due
// and runs it. The move player's waits do not run timers here (no message pump is hooked),
// so no handler ever nests inside another.
class LoopTimers : public TimerHost {
public:
    explicit LoopTimers(Desktop& desktop) : desktop_(desktop) {}

    void SetTimer(int id, uint32_t ms) override { timers_[id] = {ms, desktop_.TickCount() + ms}; }
    void KillTimer(int id) override { timers_.erase(id); }

    // Waits for the timer due first and runs it; false when no timer is set.
    bool RunNext(Automation& automation) {
        if (timers_.empty()) return false;
        const uint32_t now = desktop_.TickCount();
        auto next = timers_.begin();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (Remaining(it->second, now) < Remaining(next->second, now)) next = it;
        }
        const int id = next->first;
        if (const int32_t wait = Remaining(next->second, now); wait > 0) desktop_.Sleep(uint32_t(wait));
        // Repeats as a window timer does, unless the handler kills or resets it.
        next->second.due = desktop_.TickCount() + next->second.period;
        automation.OnTimer(id);
        return true;
    }

private:
    struct Timer {
        uint32_t period = 0;
        uint32_t due = 0;
    };
    // Unsigned ticks wrap; their difference, taken signed, does not mind.
    static int32_t Remaining(const Timer& t, uint32_t now) { return int32_t(t.due - now); }

    Desktop& desktop_;
    std::map<int, Timer> timers_;
};

// What the program's window would show: here only the words and clicks, on stdout.
class PlayView : public MainView {
public:
    bool SetPaneText(int, const std::string&, bool) override { return true; }
    void SetGameState(const std::string&) override {}
    void SetMarks(const ActionList&) override {}
    void ShowAutoPlayState(bool on) override { autoPlayOn = on; }
    void WordListChanged() override {}
    void HideToTray() override {}
    bool IsOverAutoPlayButton(Point) override { return false; }
    bool BugReportOpen() override { return false; }
    void ActionsPlayed(const PlayOutcome& outcome) override {
        for (const std::string& word : outcome.words) std::printf("played %s\n", word.c_str());
        for (int element : outcome.elements) std::printf("clicked %d\n", element);
        std::fflush(stdout);
        wordsPlayed += int(outcome.words.size());
    }

    bool autoPlayOn = false;
    int wordsPlayed = 0;
};

// As the program's monitor does before the user starts auto-play: find the game, bring it
// to the front, let the browser preparation (zoom reset, page sizing) happen, which it never
// does during auto-play; without the sizing the interstitial pages cannot be recognised.
void WarmUp(Session& game, Desktop& desktop) {
    for (int reading = 0; reading < WARM_UP_READINGS && !StopRequested() && !desktop.ConnectionLost(); ++reading) {
        game.screen.ReadGameState();
        if (game.screen.HasGameWindow() && !game.screen.IsGameInForeground()) game.screen.BringGameToFront();
        if (game.screen.IsGameLocated() && !game.screen.ZoomResetPending()) return;
        desktop.Sleep(MONITOR_MS);
    }
}

void RunPlay(const PlayOptions& o) {
    DesktopSession desktop;
    if (!desktop) return;
    AppSettings settings = WithLookOption(LoadSettings(CConfig()));
    if (o.speed > 0) settings.PlaySpeed = o.speed;
    Session game(*desktop, settings);
    SayLookNotes(game.look);
    Desktop& d = *desktop;
    WarmUp(game, d);
    LoopTimers timers(d);
    PlayView view;
    Automation automation(game, timers, view);
    automation.Start();
    const uint32_t start = d.TickCount();
    bool started = false;
    uint32_t nextTry = start;
    while (view.wordsPlayed < o.words) {
        if (StopRequested()) {
            std::fprintf(stderr, "plinket-cli: stopped with %d of %d words played\n", view.wordsPlayed, o.words);
            break;
        }
        if (d.ConnectionLost()) {
            std::fprintf(stderr, "plinket-cli: the X server went away with %d of %d words played\n",
                         view.wordsPlayed, o.words);
            SetExitCode(EXIT_NOT_FOUND);
            return;
        }
        if (d.TickCount() - start > uint32_t(o.seconds) * 1000u) {
            std::fprintf(stderr, "plinket-cli: gave up after %d s with %d of %d words played%s\n", o.seconds,
                         view.wordsPlayed, o.words, game.screen.IsGameLocated() ? "" : "; no game found");
            SetExitCode(EXIT_NOT_FOUND);
            break;
        }
        if (game.engine.State().dictionaryMissing) {
            Fail(("cannot read the word file " + game.engine.DictionaryFilePath()).c_str());
            break;
        }
        if (started && !view.autoPlayOn) {
            std::fprintf(stderr, "plinket-cli: auto-play stopped with %d of %d words played\n", view.wordsPlayed,
                         o.words);
            SetExitCode(EXIT_NOT_FOUND);
            return;
        }
        // AutoPlay, clicked again each monitor period until a game is there to play.
        if (!started && int32_t(d.TickCount() - nextTry) >= 0) {
            nextTry = d.TickCount() + MONITOR_MS;
            automation.OnAutoPlay();
            started = view.autoPlayOn;
        }
        if (!timers.RunNext(automation)) break;
    }
    if (game.shared.autoPlay) automation.OnAutoPlay();  // off: its timers stop, the game stays
    if (view.wordsPlayed >= o.words) std::printf("%d words played\n", view.wordsPlayed);
}

}  // namespace

void RegisterPlayCommand(CLI::App& app) {
    auto options = std::make_shared<PlayOptions>();
    CLI::App* play = app.add_subcommand("play", "Locate the game on the desktop and play words with the mouse, then exit");
    play->add_option("--words", options->words, "words to play (default 5)")->check(CLI::Range(1, 10000));
    play->add_option("--speed", options->speed, "play speed 1 (fast) to 10; default the settings' PlaySpeed")
        ->check(CLI::Range(MIN_PLAY_SPEED, MAX_PLAY_SPEED));
    play->add_option("--seconds", options->seconds, "give up after this long (default 300)")
        ->check(CLI::Range(1, 86400));
    play->callback([options] { RunPlay(*options); });
}

}  // namespace pz::cli
