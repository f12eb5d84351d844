#pragma once
// The automation tick: every timer handler of the main window and the buttons that start
// work (AutoPlay, Show Hint, Play Hint, the word list's selection). No UI toolkit here: the
// window hands in its timers and what it shows, so the logic runs on QTimers in the program,
// on a loop of its own in plinket-cli play, and on a fake desktop with a controllable clock
// in the tests.
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/shared_values.h"
#include "platform/desktop.h"
#include "screen/game_screen.h"
#include "screen/session.h"
#include "settings/app_settings.h"

namespace pz {

enum TimerId : int {
    TIMER_TRAY = 103,
    TIMER_MONITOR = 104,
    TIMER_AUTOPLAY = 105,
    TIMER_PLAYTIME = 106,
    TIMER_CLOCK = 107,
    TIMER_CLOCK_START = 108,
    TIMER_FOREGROUND = 109,
    TIMER_HINT_WAIT = 110,
    TIMER_PLAY_WAIT = 112,
    TIMER_KEY_STOP = 113,  // reads the keyboard stop while auto-play runs
    TIMER_BOARD_SAMPLE = 114,  // a picture of the board just before each step
};

// The window's timers: QTimers in the program, a loop over the desktop's clock in the CLI, a
// table in the tests. A timer repeats at its period until it is killed.
class TimerHost {
public:
    virtual ~TimerHost() = default;
    // Starts the timer, or restarts a running one, with that period.
    virtual void SetTimer(int id, uint32_t ms) = 0;
    virtual void KillTimer(int id) = 0;
};

// What the automation shows in the main window and asks of it.
class MainView {
public:
    virtual ~MainView() = default;
    // Panes 0 (status), 1 (elapsed time), 2 (games), 3 (bug-report screen line), 4.
    virtual bool SetPaneText(int index, const std::string& text, bool redraw) = 0;
    // The board display.
    virtual void SetGameState(const std::string& state) = 0;
    virtual void SetMarks(const ActionList& actions) = 0;
    // AutoPlay's faces; the hint buttons enabled only while off.
    virtual void ShowAutoPlayState(bool on) = 0;
    // The shared word list may have changed (called only while the engine is idle).
    virtual void WordListChanged() = 0;
    // Hides the window and adds the tray icon.
    virtual void HideToTray() = 0;
    // The screen point lies on the AutoPlay button.
    virtual bool IsOverAutoPlayButton(Point screen) = 0;
    // The bug-report window is open: the monitor pauses meanwhile.
    virtual bool BugReportOpen() = 0;
    // What an auto-play step clicked; the window has nothing to show for it.
    virtual void ActionsPlayed(const PlayOutcome&) {}
};

class Automation {
public:
    // Works on the session's desktop, settings, shared values, game screen and engine.
    // Everything handed in must outlive the automation.
    Automation(Session& session, TimerHost& timers, MainView& view);

    // End of start-up: the monitor at 500 ms and the one-minute clock start.
    void Start();
    // Dispatches on the timer id; unknown ids are ignored.
    void OnTimer(int id);

    void OnAutoPlay();
    void OnShowHint();
    void OnPlayHint();
    // The user changed the word list's selection (already made in shared.wordList).
    void OnWordSelected();
    void OnWordDoubleClick();
    // "Remove from dictionary" on the selected word: it leaves the word file and the list,
    // and nothing traced for it is played after.
    void OnRemoveWord();
    // The window is being minimised.
    void OnMinimise();

    int GamesPlayed() const { return gamesPlayed_; }
    bool StepReady() const { return stepReady_; }
    const std::string& GameState() const { return gameState_; }
    bool ClockEnabled() const { return clockEnabled_; }

    // Counts a game at an end screen seen after the running game was in front.
    void UpdateGamesCounter(const std::string& state);

private:
    void OnMonitorTimer();
    void MonitorStep();
    void OnAutoPlayTimer();
    // True when the step found nothing to do: no click, no search started.
    bool AutoPlayStep();
    void CheckMouseHold();
    void OnHintWaitTimer();
    void OnPlayWaitTimer();
    void OnBoardSampleTimer();
    void OnPlayTimeTimer();
    void OnClockTimer();
    void OnClockStartTimer();
    void OnForegroundTimer();
    void OnTrayTimer();
    void OnKeyStopTimer();

    void StartPlayTimeLimit();
    // Switches auto-play off when it is on (a nested handler may have done so already).
    void StopAutoPlay();
    // The Play Hint run ends after a step with something to do, or gives up after 3 s.
    void StopPlayHintIfDone(const ActionList& actions);
    // idle: the step had nothing to play; while tiles still fall the next comes sooner.
    void RearmAutoPlay(bool idle = false);
    void SetStatus(const std::string& text);
    // Tells the window when the shared word list changed, never while the worker owns it.
    void NotifyWordList();
    // Runs the selection handling a search or a played word asked for, once the engine is idle.
    void RefreshSelection();
    // Also where a finished search's list reaches the shared values.
    bool EngineBusy() { return engine_.Busy(); }
    bool SearchFoundWords() const;
    uint32_t Now() { return desktop_.TickCount(); }

    Desktop& desktop_;
    AppSettings& settings_;
    SharedValues& shared_;
    GameScreen& screen_;
    Engine& engine_;
    TimerHost& timers_;
    MainView& view_;

    bool clockEnabled_ = false;
    bool stepReady_ = true;
    int quickLooks_ = 0;  // steps in a row brought forward while tiles fell
    uint32_t playStartTick_ = 0;
    std::string gameState_ = BlankGameState;
    int gamesPlayed_ = 0;
    bool gameRunningSeen_ = false;
    Point holdWatchPos_;
    uint32_t holdWatchTick_ = 0;
    bool holdWatchStarted_ = false;  // the tick is taken at first use
    bool foregroundWait_ = false;    // the 3-second grace has been used
    bool escapeHeld_ = false;
    uint32_t escapeDownTick_ = 0;
    uint64_t notifiedRevision_ = 0;
    bool notifiedOnce_ = false;
};

}  // namespace pz
