#pragma once
// The word engine: decides on the UI thread whether the board needs a new search, and
// runs loading and searching on one worker thread at a time. The worker fills a word list
// of its own; the engine hands it over on the UI thread (Busy, Analyse, WaitIdle), so the
// UI thread and the worker never touch one container.
#include <atomic>
#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "engine/engine_state.h"
#include "engine/shared_values.h"
#include "settings/app_settings.h"

namespace pz {

class Engine {
public:
    // settings and shared must outlive the engine. seed feeds the random list order; it
    // is drawn once, so two searches within one second still shuffle differently.
    Engine(const AppSettings& settings, SharedValues& shared,
           unsigned seed = static_cast<unsigned>(std::time(nullptr)));
    // Waits for a running worker, then releases the word buffer.
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Never blocks: starts a load or a search when one is due and says what to do now.
    ActionList Analyse(std::string_view gameState);

    std::string DictionaryFilePath() const;
    // False, leaving the file alone, while no dictionary is loaded.
    bool SaveDictionary(std::string_view extraWord);
    bool RemoveWord(std::string_view word);
    void UnloadDictionary();

    const EngineState& State() const { return state_; }
    // UI thread: hands over what a finished worker built, then says whether one still runs.
    // engineBusy reads clear only once the search's list is in the shared values.
    bool Busy();
    // Blocks until no worker runs, and hands over what it built (command line, tests,
    // the dictionary's changes and shutdown).
    void WaitIdle();

private:
    bool SearchWanted();
    void StartWorker();
    void WorkerMain();
    void HandOver();

    EngineState state_;
    const AppSettings& settings_;
    SharedValues& shared_;
    std::minstd_rand random_;
    // The worker's: what its searches write, kept between them to spare the allocations,
    // and the word list it fills (of these values it touches only the word-list side).
    WordIndex::Scratch scratch_;
    SharedValues found_;
    SearchResult foundResult_ = NO_WORDS;
    // The board clearings the search started after: a board cleared since then (the game
    // left the board screen) gets no list of the old one.
    uint64_t searchClears_ = 0;
    std::atomic<bool> workerDone_{false};
    std::thread worker_;
};

}  // namespace pz
