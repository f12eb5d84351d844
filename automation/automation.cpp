#include "automation/automation.h"

#include <algorithm>
#include <cstdio>

#include "engine/candidate.h"
#include "game/game_layout.h"
#include "input/mouse_input.h"
#include "screen/window_geometry.h"

namespace pz {

namespace {

constexpr uint32_t MONITOR_PERIOD = 500;
constexpr uint32_t AUTOPLAY_FIRST_PERIOD = 500;
constexpr uint32_t CLOCK_PERIOD = 1000;
constexpr uint32_t CLOCK_START_DELAY = 60000;
constexpr uint32_t FOREGROUND_PERIOD = 500;
constexpr uint32_t FOREGROUND_GRACE = 3000;
constexpr uint32_t ENGINE_POLL = 20;
// A step that found nothing while tiles were still falling looks again this soon: the
// tiles have landed by then, and waiting a whole step would lose a word. A board that never
// holds still (an animation of the game's own) gets no more than a few quick looks in a row.
constexpr uint32_t SETTLE_RETRY = 100;
constexpr int QUICK_LOOKS = 3;
// The board's picture taken this long before a step tells the step which tiles are still
// falling; more than two frames of the game's animation.
constexpr uint32_t SAMPLE_LEAD = 80;
constexpr uint32_t TRAY_DELAY = 100;
// A quick tap of Pause is down for some 50 ms: read the keys often enough to see it.
constexpr uint32_t KEY_STOP_PERIOD = 50;

constexpr int32_t CURSOR_LIFT = 25;           // off the AutoPlay button when auto-play starts
constexpr float HOLD_STILL_RADIUS = 15.0f;    // a held mouse that moves less counts as still
constexpr uint32_t HOLD_STOP_MS = 3000;
constexpr uint32_t PLAY_HINT_GIVE_UP_MS = 3000;
constexpr uint32_t ESCAPE_HOLD_MS = 1000;

constexpr int STATUS_PANE = 0;
constexpr int ELAPSED_PANE = 1;
constexpr int GAMES_PANE = 2;

const char* const GAME_NOT_FOUND = "Game Not Found";
const char* const SEARCHING_AFTER_ZOOM_RESET = "searching for game area";
const char* const SEARCHING = "Searching for game area";
const char* const GAME_DOES_NOT_FIT = "Game does not fit in the browser window";
const char* const DICTIONARY_MISSING = "Dictionary missing";
const char* const THINKING = "Thinking...";
const char* const LOADING_DICTIONARY = "Loading dictionary...";
// The user's mouse is being driven: the status names the key that stops it.
const char* const PLAYING = "Playing... (Pause stops)";
const char* const WAITING_FOR_LETTERS = "Waiting until 28+ letters...";
const char* const MONITORING = "Monitoring game...";

// PlayTime 0 to 5: one, two, four, eight, sixteen or twenty-four hours.
constexpr uint32_t PLAY_TIME_LIMITS[] = {3600000, 7200000, 14400000, 28800000, 57600000, 86400000};

// The device scale is named when it is not the one pages are made for.
std::string MonitoringText(int32_t scalePercent) {
    if (scalePercent == UNIT_SCALE) return MONITORING;
    return "Monitoring at " + std::to_string(scalePercent) + " %...";
}

bool EndScreenShowing(const std::string& state) {
    return state.size() > size_t(END_PANEL) && state[size_t(END_PANEL)] == 'X';
}

// The time of day of an elapsed time: whole days are dropped.
std::string ElapsedText(uint32_t ms) {
    uint32_t seconds = (ms / 1000) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace

Automation::Automation(Session& session, TimerHost& timers, MainView& view)
    : desktop_(session.desktop),
      settings_(session.settings),
      shared_(session.shared),
      screen_(session.screen),
      engine_(session.engine),
      timers_(timers),
      view_(view) {}

void Automation::Start() {
    clockEnabled_ = false;
    stepReady_ = true;
    view_.SetPaneText(GAMES_PANE, "Games: 0", true);
    timers_.SetTimer(TIMER_MONITOR, MONITOR_PERIOD);
    timers_.SetTimer(TIMER_CLOCK_START, CLOCK_START_DELAY);
}

void Automation::OnTimer(int id) {
    switch (id) {
    case TIMER_TRAY: OnTrayTimer(); break;
    case TIMER_MONITOR: OnMonitorTimer(); break;
    case TIMER_AUTOPLAY: OnAutoPlayTimer(); break;
    case TIMER_PLAYTIME: OnPlayTimeTimer(); break;
    case TIMER_CLOCK: OnClockTimer(); break;
    case TIMER_CLOCK_START: OnClockStartTimer(); break;
    case TIMER_FOREGROUND: OnForegroundTimer(); break;
    case TIMER_HINT_WAIT: OnHintWaitTimer(); break;
    case TIMER_PLAY_WAIT: OnPlayWaitTimer(); break;
    case TIMER_KEY_STOP: OnKeyStopTimer(); break;
    case TIMER_BOARD_SAMPLE: OnBoardSampleTimer(); break;
    default: break;
    }
}

// ---- monitor

void Automation::OnMonitorTimer() {
    timers_.KillTimer(TIMER_MONITOR);
    // While the bug-report window is open, the report describes the screen as it was.
    if (!view_.BugReportOpen()) {
        if (screen_.IsGameLocated() || screen_.LocateGame() || !engine_.State().dictionaryLoaded) {
            MonitorStep();
        } else if (!screen_.HasGameWindow()) {
            // A desktop that has not shown us the screen yet, or no longer does, says why.
            const std::string access = desktop_.AccessStatus();
            SetStatus(access.empty() ? GAME_NOT_FOUND : access);
        } else if (screen_.GameDoesNotFit()) {
            SetStatus(GAME_DOES_NOT_FIT);
        } else {
            SetStatus(screen_.ZoomResetPending() ? SEARCHING_AFTER_ZOOM_RESET : SEARCHING);
        }
    }
    timers_.SetTimer(TIMER_MONITOR, MONITOR_PERIOD);
}

void Automation::MonitorStep() {
    if (!shared_.autoPlay) {
        gameState_ = screen_.ReadGameState();
        UpdateGamesCounter(gameState_);
        view_.SetGameState(gameState_);
        if (settings_.AlwaysHint) {
            const ActionList actions = engine_.Analyse(gameState_);
            RefreshSelection();
            view_.SetMarks(actions);
        }
    }
    const EngineState& engine = engine_.State();
    if (engine.dictionaryMissing) SetStatus(DICTIONARY_MISSING);
    else if (EngineBusy()) SetStatus(engine.dictionaryLoaded ? THINKING : LOADING_DICTIONARY);
    else if (shared_.autoPlay) SetStatus(shared_.waitingForLetters ? WAITING_FOR_LETTERS : PLAYING);
    else SetStatus(MonitoringText(screen_.ScalePercent()));
    RefreshSelection();
    NotifyWordList();
}

void Automation::RefreshSelection() {
    // A running search selects afresh when it ends, and asks for this again.
    if (shared_.selectionRefreshPending && !EngineBusy()) {
        OnWordSelected();
        shared_.selectionRefreshPending = false;
    }
}

void Automation::UpdateGamesCounter(const std::string& state) {
    if (EndScreenShowing(state)) {
        if (!gameRunningSeen_) return;
        gameRunningSeen_ = false;
        ++gamesPlayed_;
        view_.SetPaneText(GAMES_PANE, "Games: " + std::to_string(gamesPlayed_), true);
    } else if (screen_.IsGameInForeground()) {
        gameRunningSeen_ = true;
    }
}

// ---- buttons

void Automation::OnAutoPlay() {
    if (!shared_.autoPlay && !screen_.LocateGame()) {
        // A Play Hint that could not start must not turn the next AutoPlay into one.
        shared_.playHintMode = false;
        return;
    }
    shared_.autoPlay = !shared_.autoPlay;
    const bool on = shared_.autoPlay;
    if (on && !shared_.playHintMode) {
        Point cursor = desktop_.CursorPos();
        MoveCursorTo(desktop_, cursor.x, cursor.y - CURSOR_LIFT);
    }
    if (!on) shared_.playHintMode = false;
    if (on) {
        timers_.SetTimer(TIMER_AUTOPLAY, AUTOPLAY_FIRST_PERIOD);
        StartPlayTimeLimit();
        playStartTick_ = Now();
        timers_.SetTimer(TIMER_CLOCK, CLOCK_PERIOD);
        escapeHeld_ = false;
        timers_.SetTimer(TIMER_KEY_STOP, KEY_STOP_PERIOD);
    } else {
        timers_.KillTimer(TIMER_AUTOPLAY);
        timers_.KillTimer(TIMER_PLAYTIME);
        timers_.KillTimer(TIMER_CLOCK);
        timers_.KillTimer(TIMER_KEY_STOP);
        timers_.KillTimer(TIMER_BOARD_SAMPLE);
    }
    if (settings_.PlayTime < PLAY_TIME_UNLIMITED) settings_.AlwaysPlayAgain = true;
    if (on && !screen_.IsGameInForeground()) screen_.BringGameToFront();
    if (on) timers_.SetTimer(TIMER_FOREGROUND, FOREGROUND_PERIOD);
    else timers_.KillTimer(TIMER_FOREGROUND);
    view_.ShowAutoPlayState(on);
}

void Automation::StartPlayTimeLimit() {
    const int playTime = settings_.PlayTime;
    if (playTime >= 0 && playTime < PLAY_TIME_UNLIMITED) {
        timers_.SetTimer(TIMER_PLAYTIME, PLAY_TIME_LIMITS[playTime]);
    } else if (playTime == PLAY_TIME_UNLIMITED) {
        timers_.KillTimer(TIMER_PLAYTIME);
    }
}

void Automation::StopAutoPlay() {
    if (shared_.autoPlay) OnAutoPlay();
}

void Automation::OnShowHint() {
    if (!screen_.IsGameLocated() || shared_.autoPlay || !stepReady_) return;
    gameState_ = screen_.ReadGameState();
    view_.SetGameState(gameState_);
    UpdateGamesCounter(gameState_);
    ActionList actions = engine_.Analyse(gameState_);
    // A search the analysis started may already have ended with words it could not show.
    if (EngineBusy() || (actions.empty() && SearchFoundWords())) {
        timers_.SetTimer(TIMER_HINT_WAIT, ENGINE_POLL);
    } else {
        RefreshSelection();
        view_.SetMarks(actions);
        NotifyWordList();
    }
}

void Automation::OnPlayHint() {
    if (!screen_.IsGameLocated() || shared_.autoPlay || !stepReady_) return;
    shared_.playHintStartTick = Now();
    shared_.playHintMode = true;
    OnAutoPlay();
}

void Automation::OnWordSelected() {
    // A running search refills the list and selects afresh; its selection is handled then.
    if (EngineBusy()) {
        shared_.selectionRefreshPending = true;
        return;
    }
    const int selection = shared_.wordList.Selection();
    if (selection < 0) return;
    shared_.selectedWord = shared_.wordList.Text(selection);
    // As the board spells it: lower case, "qu" on one tile.
    shared_.currentWord = MakeCandidate(shared_.selectedWord);
    screen_.TraceFromEveryCell(shared_.currentWord);
}

void Automation::OnWordDoubleClick() {
    if (EngineBusy()) return;
    const int selection = shared_.wordList.Selection();
    if (selection < 0) return;
    shared_.currentWord = shared_.selectedWord = shared_.wordList.Text(selection);
    OnPlayHint();
}

void Automation::OnRemoveWord() {
    const int selection = shared_.wordList.Selection();
    // The worker reads the word buffer while it runs.
    if (selection < 0 || EngineBusy()) return;
    // Saving an unloaded dictionary would write an empty word file over the user's.
    if (engine_.State().dictionaryLoaded) {
        engine_.RemoveWord(shared_.wordList.Text(selection));
        engine_.SaveDictionary("");
    }
    WordList& list = shared_.wordList;
    list.Delete(selection);
    list.Select(selection < list.Count() ? selection : -1);
    shared_.tracedPath.clear();
    shared_.currentWord.clear();
    shared_.selectedWord.clear();
    OnWordSelected();  // traces the entry selected now, if there is one
    NotifyWordList();
}

void Automation::OnMinimise() {
    if (settings_.MinimizeToTray) timers_.SetTimer(TIMER_TRAY, TRAY_DELAY);
}

// ---- auto-play

void Automation::OnAutoPlayTimer() {
    timers_.KillTimer(TIMER_AUTOPLAY);
    const bool idle = stepReady_ && AutoPlayStep();
    if (!screen_.HasGameWindow() && screen_.GameGone()) StopAutoPlay();
    CheckMouseHold();
    if (shared_.autoPlay) RearmAutoPlay(idle);
}

bool Automation::AutoPlayStep() {
    gameState_ = screen_.ReadGameState();
    UpdateGamesCounter(gameState_);
    view_.SetGameState(gameState_);
    NotifyWordList();
    if (!settings_.AlwaysPlayAgain && EndScreenShowing(gameState_)) {
        StopAutoPlay();
        return false;
    }
    stepReady_ = false;
    ActionList actions = engine_.Analyse(gameState_);
    if (EngineBusy()) {
        timers_.SetTimer(TIMER_PLAY_WAIT, ENGINE_POLL);
        return false;
    }
    view_.ActionsPlayed(screen_.PlayActions(actions));
    stepReady_ = true;
    NotifyWordList();
    StopPlayHintIfDone(actions);
    return actions.empty();
}

void Automation::StopPlayHintIfDone(const ActionList& actions) {
    if (shared_.playHintMode &&
        (!actions.empty() || Now() - shared_.playHintStartTick >= PLAY_HINT_GIVE_UP_MS))
        StopAutoPlay();
}

void Automation::RearmAutoPlay(bool idle) {
    uint32_t period = StepPeriod(settings_.PlaySpeed);
    quickLooks_ = idle && screen_.TilesFalling() && quickLooks_ < QUICK_LOOKS ? quickLooks_ + 1 : 0;
    if (quickLooks_ > 0) period = std::min(SETTLE_RETRY, period);
    timers_.SetTimer(TIMER_AUTOPLAY, period);
    if (period > 2 * SAMPLE_LEAD) timers_.SetTimer(TIMER_BOARD_SAMPLE, period - SAMPLE_LEAD);
    else timers_.KillTimer(TIMER_BOARD_SAMPLE);
}

void Automation::OnBoardSampleTimer() {
    timers_.KillTimer(TIMER_BOARD_SAMPLE);
    if (shared_.autoPlay && stepReady_) screen_.SampleBoard();
}

// Holding the mouse button still for three seconds, anywhere but on AutoPlay, stops it.
void Automation::CheckMouseHold() {
    const uint32_t now = Now();
    if (!holdWatchStarted_) {
        holdWatchStarted_ = true;
        holdWatchTick_ = now;
    }
    if (!shared_.autoPlay || !IsPrimaryButtonDown(desktop_)) {
        holdWatchTick_ = now;
        return;
    }
    Point cursor = desktop_.CursorPos();
    if (PointDistance(cursor.x, cursor.y, holdWatchPos_.x, holdWatchPos_.y) > HOLD_STILL_RADIUS) {
        holdWatchPos_ = cursor;
        holdWatchTick_ = now;
    }
    if (now - holdWatchTick_ >= HOLD_STOP_MS && !view_.IsOverAutoPlayButton(cursor)) StopAutoPlay();
}

// ---- engine waits

bool Automation::SearchFoundWords() const {
    SearchResult result = engine_.State().searchResult;
    return result.first >= 0 && result.second >= 0;
}

void Automation::OnHintWaitTimer() {
    if (EngineBusy()) return;
    timers_.KillTimer(TIMER_HINT_WAIT);
    gameState_ = screen_.ReadGameState();
    // The mark shows the first tile of the selected word: the search's selection is traced first.
    RefreshSelection();
    NotifyWordList();
    if (SearchFoundWords()) {
        view_.SetGameState(gameState_);
        view_.SetMarks({PLAY_SELECTED_WORD});
    }
}

void Automation::OnPlayWaitTimer() {
    if (EngineBusy()) return;
    timers_.KillTimer(TIMER_PLAY_WAIT);
    NotifyWordList();
    gameState_ = screen_.ReadGameState();
    const bool found = SearchFoundWords();
    if (found) {
        const ActionList playWord{PLAY_SELECTED_WORD};
        if (shared_.autoPlay) {
            view_.ActionsPlayed(screen_.PlayActions(playWord));
            NotifyWordList();
        }
        StopPlayHintIfDone(playWord);
    }
    stepReady_ = true;
    if (shared_.autoPlay) RearmAutoPlay(!found);
}

// ---- the other timers

void Automation::OnPlayTimeTimer() {
    timers_.KillTimer(TIMER_PLAYTIME);
    // In memory only: the running game is finished and its end screen stops auto-play.
    settings_.AlwaysPlayAgain = false;
}

void Automation::OnClockTimer() {
    if (clockEnabled_) view_.SetPaneText(ELAPSED_PANE, ElapsedText(Now() - playStartTick_), true);
}

void Automation::OnClockStartTimer() {
    timers_.KillTimer(TIMER_CLOCK_START);
    clockEnabled_ = true;
}

void Automation::OnForegroundTimer() {
    timers_.KillTimer(TIMER_FOREGROUND);
    if (screen_.IsGameInForeground() || IsPrimaryButtonDown(desktop_)) {
        timers_.SetTimer(TIMER_FOREGROUND, FOREGROUND_PERIOD);
    } else if (!foregroundWait_) {
        // The user may have switched away on purpose: one grace before taking the game back.
        foregroundWait_ = true;
        timers_.SetTimer(TIMER_FOREGROUND, FOREGROUND_GRACE);
    } else {
        screen_.BringGameToFront();
        foregroundWait_ = false;
        timers_.SetTimer(TIMER_FOREGROUND, FOREGROUND_PERIOD);
    }
}

void Automation::OnTrayTimer() {
    timers_.KillTimer(TIMER_TRAY);
    view_.HideToTray();
}

// Pause, or Escape held for a second, stops auto-play whichever window has the focus. The
// key state is only read, so no key is taken away from other programs.
void Automation::OnKeyStopTimer() {
    timers_.KillTimer(TIMER_KEY_STOP);
    if (!shared_.autoPlay) return;
    const uint32_t now = Now();
    const bool escape = desktop_.IsAsyncKeyDown(VirtualKey::Escape);
    if (escape && !escapeHeld_) escapeDownTick_ = now;
    escapeHeld_ = escape;
    if (desktop_.IsAsyncKeyDown(VirtualKey::Pause) || (escape && now - escapeDownTick_ >= ESCAPE_HOLD_MS)) {
        StopAutoPlay();
        return;
    }
    timers_.SetTimer(TIMER_KEY_STOP, KEY_STOP_PERIOD);
}

// ---- what the window shows

void Automation::SetStatus(const std::string& text) { view_.SetPaneText(STATUS_PANE, text, true); }

void Automation::NotifyWordList() {
    if (EngineBusy()) return;
    const uint64_t revision = shared_.wordList.Revision();
    if (notifiedOnce_ && revision == notifiedRevision_) return;
    notifiedOnce_ = true;
    notifiedRevision_ = revision;
    view_.WordListChanged();
}

}  // namespace pz
