#include "engine/engine.h"

#include <system_error>

#include "engine/dictionary.h"
#include "engine/word_finder.h"
#include "game/game_layout.h"

namespace pz {

Engine::Engine(const AppSettings& settings, SharedValues& shared, unsigned seed)
    : settings_(settings), shared_(shared), random_(seed) {
    state_.searchResult = NO_WORDS;
}

Engine::~Engine() {
    if (worker_.joinable()) worker_.join();
    pz::UnloadDictionary(state_);
}

void Engine::WaitIdle() {
    if (worker_.joinable()) worker_.join();
    HandOver();
}

bool Engine::Busy() {
    HandOver();
    return state_.engineBusy;
}

void Engine::HandOver() {
    if (!state_.engineBusy || !workerDone_) return;
    if (worker_.joinable()) worker_.join();
    workerDone_ = false;
    if (state_.search.searched) {
        state_.search.searched = false;
        if (searchClears_ == shared_.boardClears) {
            shared_.wordList.Take(found_.wordList);
            shared_.tracedPath.clear();
            shared_.selectedWord = found_.selectedWord;
            if (found_.selectionRefreshPending.exchange(false)) shared_.selectionRefreshPending = true;
            state_.searchResult = foundResult_;
            state_.letterCount = state_.search.letterCount;
        } else {
            // The next board is searched afresh, even one equal to the old.
            state_.previousBoard.clear();
        }
    }
    state_.engineBusy = false;
}

std::string Engine::DictionaryFilePath() const { return pz::DictionaryFilePath(settings_.Dictionary); }

// The operations on the buffer wait for a running worker, which may be reading it.
bool Engine::SaveDictionary(std::string_view extraWord) {
    WaitIdle();
    // An unloaded buffer is not the file's content: writing it would empty the user's file.
    if (!state_.dictionaryLoaded) return false;
    return pz::SaveDictionary(state_, DictionaryFilePath(), extraWord);
}

bool Engine::RemoveWord(std::string_view word) {
    WaitIdle();
    return pz::RemoveWord(state_, word);
}

void Engine::UnloadDictionary() {
    WaitIdle();
    pz::UnloadDictionary(state_);
}

bool Engine::SearchWanted() {
    bool wanted = state_.boardSnapshot != state_.previousBoard || shared_.listOrderChanged ||
                  state_.buzzSnapshot != state_.previousBuzz || shared_.settingsChanged;
    shared_.settingsChanged = false;
    return wanted;
}

ActionList Engine::Analyse(std::string_view gameState) {
    const bool busy = Busy();
    if (!busy) {
        state_.boardSnapshot = shared_.currentBoard;
        state_.buzzSnapshot = shared_.buzzWord;
    }
    bool wanted = SearchWanted();
    for (size_t i = 0; i < size_t(CLICKABLE_ELEMENTS) && i < gameState.size(); ++i) {
        if (gameState[i] == 'X') {
            state_.searchResult = NO_WORDS;
            return {static_cast<int>(i)};
        }
    }
    if (!busy && (wanted || !state_.dictionaryLoaded)) {
        if (state_.dictionaryLoaded) {
            state_.previousBuzz = state_.buzzSnapshot;
            state_.previousBoard = state_.boardSnapshot;
            shared_.listOrderChanged = false;
        }
        StartWorker();
        return {};  // not the result of the worker just started, however fast it ends
    }
    if (state_.searchResult.load() == FOUND_WORDS) return {PLAY_SELECTED_WORD};
    return {};
}

void Engine::StartWorker() {
    if (worker_.joinable()) worker_.join();  // handed over already, and ending
    state_.searchResult = NO_WORDS;
    searchClears_ = shared_.boardClears;
    state_.search = SearchInput{state_.boardSnapshot, state_.buzzSnapshot, 0,
                                shared_.bonusRound,  shared_.autoPlay,    settings_};
    state_.engineBusy = true;
    try {
        worker_ = std::thread(&Engine::WorkerMain, this);
    } catch (const std::system_error&) {
        state_.engineBusy = false;  // the next analysis tries again
    }
}

void Engine::WorkerMain() {
    if (!state_.dictionaryLoaded) {
        // The path comes from the settings copied when the worker started.
        state_.dictionaryLoaded =
            LoadDictionary(state_, pz::DictionaryFilePath(state_.search.settings.Dictionary));
    } else {
        ListContext list{found_, state_.search.settings, random_};
        foundResult_ = SearchBoard(state_, scratch_, state_.search, list);
        state_.search.searched = true;
    }
    // Last: the UI thread takes nothing of the worker's before it reads this set.
    workerDone_ = true;
}

}  // namespace pz
