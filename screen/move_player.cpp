// The move player: clicks the screen elements the word engine asks for, and plays the word
// selected in the word list by clicking its tiles and the button below the board.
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
constexpr int32_t EMPTY_LIST_REACH = 3;  // the empty list's click lands within 3 pixels

bool Clickable(const Rect& r) { return r.right > r.left && r.bottom > r.top; }

}  // namespace

PlayOutcome GameScreen::PlayActions(const ActionList& actions) {
    PlayOutcome outcome;
    const bool wrappedToFirst = shared_.listWrapped && !shared_.playHintMode && shared_.wordList.Selection() == 0;
    if (!IsGameLocated() || IsPrimaryButtonDown(desktop_) || wrappedToFirst || actions.empty()) return outcome;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (!shared_.autoPlay) return outcome;
        const int action = actions[i];
        // Leaving the end screen is the user's choice unless games follow one another.
        const bool allowed = !settings_.AlwaysPlayAgain && action == END_PANEL
                                 ? shared_.playHintMode
                                 : shared_.playHintMode || IsGameInForeground();
        if (!allowed) return outcome;
        if (action == PLAY_SELECTED_WORD) {
            const WordList& list = shared_.wordList;
            const std::string word = list.Selection() >= 0 ? list.Text(list.Selection()) : std::string();
            if (PlaySelectedWord()) outcome.words.push_back(word);
        } else if (action >= 0 && action <= LAST_REGION_ACTION) {
            const Rect r = PageToWindow(discovery_.scale, regions[size_t(action)]);
            if (IsPointInWindow(desktop_, gameWindow, r.left, r.top) && IsPointInWindow(desktop_, gameWindow, r.right, r.bottom) &&
                ClickRegion(action, BUTTON_RESTORE_MS)) {
                outcome.elements.push_back(action);
            }
        }
        if (i + 1 < actions.size()) {
            WaitWithMessages(desktop_, StepPeriod(settings_.PlaySpeed));
        }
    }
    return outcome;
}

// Regions never set are empty: nothing to click there.
bool GameScreen::ClickRegion(int region, uint32_t restoreDelay) {
    const Rect& r = regions[size_t(region)];
    if (!Clickable(r)) return false;
    return ClickInRect(desktop_, random_, gameWindow, PageToWindow(discovery_.scale, r), MOUSE_LEFT, true, restoreDelay, 0, HOLD_BASE_MS);
}

bool GameScreen::PlaySelectedWord() {
    if (shared_.wordList.Count() == 0) {
        ClickEmptyListPoint();
        return false;
    }
    if (shared_.tracedPath.empty() && shared_.wordList.Selection() >= 0) TraceSelectedWord();
    const std::vector<int> path = shared_.tracedPath;
    const std::vector<Point>& centres = pictures_.cellCentres;
    // A path without click points (no board read) cannot be played.
    if (path.empty() || std::any_of(path.begin(), path.end(), [&](int c) { return c < 0 || size_t(c) >= centres.size(); })) {
        return false;
    }
    for (int cell : path) {
        const Point p = PageToWindow(discovery_.scale, centres[size_t(cell)]);
        ClickAt(desktop_, random_, gameWindow, p.x, p.y, MOUSE_LEFT, true, TILE_RESTORE_MS, 0, HOLD_BASE_MS);
    }
    const Rect done = PageToWindow(discovery_.scale, regions[COMPLETE_WORD_REGION]);
    if (IsPointInWindow(desktop_, gameWindow, done.left, done.top) || IsPointInWindow(desktop_, gameWindow, done.right, done.bottom)) {
        ClickRegion(COMPLETE_WORD_REGION, COMPLETE_RESTORE_MS);
    }
    shared_.tracedPath.clear();
    MoveSelectionOn();
    ForgetPlayedTiles(path);
    return true;
}

// With nothing listed, the engine's search result is a point to click.
void GameScreen::ClickEmptyListPoint() {
    const SearchResult at = engine_.searchResult.load();
    if (at == NO_WORDS) return;
    const Rect r{at.first - EMPTY_LIST_REACH, at.second - EMPTY_LIST_REACH, at.first + EMPTY_LIST_REACH,
                 at.second + EMPTY_LIST_REACH};
    if (IsPointInWindow(desktop_, gameWindow, r.left, r.top) && IsPointInWindow(desktop_, gameWindow, r.right, r.bottom)) {
        ClickInRect(desktop_, random_, gameWindow, r, MOUSE_LEFT, true, BUTTON_RESTORE_MS, 0, HOLD_BASE_MS);
    }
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
