// The move player: clicks the screen elements the word engine asks for, and plays the word
// selected in the word list by clicking its tiles and the button below the board. Every
// click goes through the click fence; a click it refuses ends the step.
#include <algorithm>

#include "engine/candidate.h"
#include "engine/honeycomb.h"
#include "game/game_layout.h"
#include "input/mouse_input.h"
#include "screen/game_screen.h"
#include "screen/window_geometry.h"

namespace pz {

namespace {

constexpr int LAST_REGION_ACTION = 20;
constexpr uint32_t TILE_RESTORE_MS = 10;
constexpr uint32_t BUTTON_RESTORE_MS = 20;
constexpr uint32_t COMPLETE_RESTORE_MS = 0;
constexpr uint32_t HOLD_BASE_MS = 8;
constexpr uint32_t HOLD_SPREAD_MS = 7;

bool BothCornersIn(Desktop& desktop, WindowHandle window, const Rect& r) {
    return IsPointInWindow(desktop, window, r.left, r.top) && IsPointInWindow(desktop, window, r.right, r.bottom);
}

}  // namespace

PlayOutcome GameScreen::PlayActions(const ActionList& actions) {
    PlayOutcome outcome;
    const bool wrappedToFirst = shared_.listWrapped && !shared_.playHintMode && shared_.wordList.Selection() == 0;
    if (!IsGameLocated() || IsPrimaryButtonDown(desktop_) || wrappedToFirst || actions.empty()) return outcome;
    if (!fence_.Open(gameWindow, shared_.playHintMode)) return outcome;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (!shared_.autoPlay) return outcome;
        const int action = actions[i];
        // Leaving the end screen is the user's choice unless games follow one another.
        const bool allowed = !settings_.AlwaysPlayAgain && action == END_PANEL
                                 ? shared_.playHintMode
                                 : shared_.playHintMode || IsGameInForeground();
        if (!allowed) return outcome;
        Played played = Played::No;
        if (action == PLAY_SELECTED_WORD) {
            const WordList& list = shared_.wordList;
            const std::string word = list.Selection() >= 0 ? list.Text(list.Selection()) : std::string();
            played = PlaySelectedWord();
            if (played == Played::Yes) outcome.words.push_back(word);
        } else if (action >= 0 && action <= LAST_REGION_ACTION &&
                   BothCornersIn(desktop_, gameWindow, PageAreaToWindow(discovery_.scale, regions[size_t(action)]))) {
            played = ClickRegion(action, BUTTON_RESTORE_MS);
            if (played == Played::Yes) outcome.elements.push_back(action);
        }
        if (played == Played::Refused) return outcome;
        if (i + 1 < actions.size()) {
            WaitWithMessages(desktop_, StepPeriod(settings_.PlaySpeed));
            // Anything may have happened meanwhile: the next action clicks the game as it is now.
            if (!LocateGame() || !fence_.Open(gameWindow, shared_.playHintMode)) return outcome;
        }
    }
    return outcome;
}

// Regions never set are empty: nothing to click there.
GameScreen::Played GameScreen::ClickRegion(int region, uint32_t restoreDelay) {
    const Rect& r = regions[size_t(region)];
    if (r.right <= r.left || r.bottom <= r.top) return Played::No;
    return fence_.ClickIn(PageAreaToWindow(discovery_.scale, r), restoreDelay, HOLD_BASE_MS) ? Played::Yes : Played::Refused;
}

// With nothing listed there is nothing to play, whatever the last search said.
GameScreen::Played GameScreen::PlaySelectedWord() {
    if (shared_.wordList.Count() == 0) return Played::No;
    if (shared_.tracedPath.empty() && shared_.wordList.Selection() >= 0) TraceSelectedWord();
    const std::vector<int> path = shared_.tracedPath;
    const std::vector<Point>& centres = pictures_.cellCentres;
    // A path without click points (no board read) cannot be played.
    if (path.empty() || std::any_of(path.begin(), path.end(), [&](int c) { return c < 0 || size_t(c) >= centres.size(); })) {
        return Played::No;
    }
    const Rect done = PageAreaToWindow(discovery_.scale, regions[COMPLETE_WORD_REGION]);
    const bool complete = (IsPointInWindow(desktop_, gameWindow, done.left, done.top) ||
                           IsPointInWindow(desktop_, gameWindow, done.right, done.bottom)) &&
                          done.right > done.left && done.bottom > done.top;
    // A word stopped part way left its tiles chosen: a click on its first tile takes them all
    // back, or the next word would be spelled after them.
    std::vector<int> clicks = path;
    if (chosenLeft_ >= 0 && size_t(chosenLeft_) < centres.size()) clicks.insert(clicks.begin(), chosenLeft_);
    // Half a word is worse than none: every click of it must pass before the first goes out.
    if (!FenceAdmitsWord(clicks, complete)) {
        fence_.Break();
        return Played::Refused;
    }
    const size_t takeBack = clicks.size() - path.size();
    for (size_t i = 0; i < clicks.size(); ++i) {
        if (!fence_.Click(PageToWindow(discovery_.scale, centres[size_t(clicks[i])]), TILE_RESTORE_MS, HOLD_BASE_MS)) {
            if (i > takeBack) chosenLeft_ = path.front();
            return Played::Refused;
        }
        if (i + 1 == takeBack) chosenLeft_ = -1;
    }
    if (complete && ClickRegion(COMPLETE_WORD_REGION, COMPLETE_RESTORE_MS) == Played::Refused) {
        chosenLeft_ = path.front();
        return Played::Refused;
    }
    shared_.tracedPath.clear();
    MoveSelectionOn();
    ForgetPlayedTiles(path);
    return Played::Yes;
}

bool GameScreen::FenceAdmitsWord(const std::vector<int>& path, bool complete) {
    const uint32_t tileMs = HOLD_BASE_MS + HOLD_SPREAD_MS + TILE_RESTORE_MS;
    uint32_t busy = uint32_t(path.size()) * tileMs + (complete ? HOLD_BASE_MS + HOLD_SPREAD_MS + COMPLETE_RESTORE_MS : 0);
    for (int cell : path) {
        if (!fence_.Admits(PageToWindow(discovery_.scale, pictures_.cellCentres[size_t(cell)]), busy)) return false;
    }
    const Rect done = PageAreaToWindow(discovery_.scale, regions[COMPLETE_WORD_REGION]);
    return !complete || (fence_.Admits({done.left, done.top}, busy) && fence_.Admits({done.right - 1, done.bottom - 1}, busy));
}

void GameScreen::TraceSelectedWord() {
    const WordList& list = shared_.wordList;
    shared_.currentWord = list.Text(list.Selection());
    shared_.selectedWord = shared_.currentWord;
    // As the board spells it: lower case (the word file may hold "Paris"), "qu" on one tile.
    shared_.currentWord = MakeCandidate(shared_.currentWord);
    TraceFromEveryCell(shared_.currentWord);
}

void GameScreen::MoveSelectionOn() {
    WordList& list = shared_.wordList;
    const int index = list.Selection();
    if (index < 0) return;
    if (index + 1 < list.Count()) {
        list.Select(index + 1);
    } else {
        list.Select(0);
        shared_.listWrapped = true;
    }
    if (list.Selection() >= 0) {
        shared_.currentWord = list.Text(list.Selection());
        shared_.selectedWord = shared_.currentWord;
    }
    shared_.selectionRefreshPending = true;
}

}  // namespace pz
