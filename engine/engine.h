#pragma once
// The word engine: decides on the UI thread whether the board needs a new search, and
// runs loading and searching on one worker thread at a time.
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
    // Blocks until no worker runs (command line, tests and shutdown only).
    void WaitIdle();

private:
    bool SearchWanted();
    void StartWorker();
    void WorkerMain();

    EngineState state_;
    const AppSettings& settings_;
    SharedValues& shared_;
    std::minstd_rand random_;
    // The worker's: what its searches write, kept between them to spare the allocations.
    WordIndex::Scratch scratch_;
    std::thread worker_;
};

}  // namespace pz
