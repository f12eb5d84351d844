#pragma once
// The process-wide values the subsystems share, in one record that the program (or a test)
// owns and hands down by reference. The UI thread alone touches them: a search fills a word
// list of the engine's own, which the engine hands over on the UI thread (engine/engine.h).
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/word_list.h"
#include "game/game_layout.h"
#include "platform/desktop.h"

namespace pz {

// The game-state string of a screen where nothing is found.
inline const std::string BlankGameState(GAME_STATE_LENGTH, '.');

struct SharedValues {
    // ---- the automation's group (AutomationState)
    bool autoPlay = false;
    bool playHintMode = false;             // a Play Hint run is under way
    uint32_t playHintStartTick = 0;        // tick count at its start
    std::atomic<bool> selectionRefreshPending{false};  // the UI must redo the selection handling
    bool listOrderChanged = false;  // the engine clears it when it starts the search
    bool settingsChanged = false;   // the engine clears it at the next analysis
    bool waitingForLetters = false;        // auto-play waits for 28 letters
    WindowHandle mainWindow = 0;           // the program's own window, never the game

    // ---- the game as read from the screen
    std::string currentBoard;  // 56 cells, or empty when no board is known
    std::string buzzWord;      // "( bonus )" in a bonus round
    bool bonusRound = false;
    uint64_t boardClears = 0;  // how often the board was cleared (a screen other than the board)

    // ---- the word to play
    WordList wordList;
    std::vector<int> tracedPath;  // emptied whenever the word list changes
    std::string currentWord;      // the selected word with "qu" written as "q"
    std::string selectedWord;
    bool listWrapped = false;     // playing went round the whole word list
};

}  // namespace pz
