#pragma once
// The automation's values that the word engine reads and writes. The UI thread owns
// them; while `engineBusy` is set the worker alone touches the word-list side
// (wordList, tracedPath, selectedWord), and the UI reads it once the flag is clear.
#include <atomic>
#include <string>
#include <vector>

#include "engine/word_list.h"

namespace pz {

struct SharedValues {
    // Read by the engine.
    std::string currentBoard;
    std::string buzzWord;
    bool bonusRound = false;
    bool autoPlay = false;
    bool listOrderChanged = false;  // the engine clears it when it starts the search
    bool settingsChanged = false;   // the engine clears it at the next analysis

    // Written by the worker during a search.
    WordList wordList;
    std::vector<int> tracedPath;  // emptied whenever the word list changes
    std::string selectedWord;
    std::atomic<bool> selectionRefreshPending{false};
};

}  // namespace pz
