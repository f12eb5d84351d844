// solve: one search of the word engine on a board typed by the user.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "engine/engine.h"
#include "settings/app_settings.h"
#include "settings/atomic_file.h"
#include "settings/config.h"

namespace pz::cli {

namespace {

struct SolveOptions {
    std::string dictionary;
    std::string board;
    std::string buzz;
    std::string settings;
    bool bonus = false;
    bool autoPlay = false;
};

// A settings file that is missing gives the defaults; one that is there but cannot be
// read (a folder, a FIFO, no permission) is an error rather than silent defaults.
bool LoadSettingsFile(const std::string& path, AppSettings& out) {
    std::string bytes, error;
    std::error_code ignored;
    if (!ReadWholeFile(path, bytes, &error) && std::filesystem::exists(FsPath(path), ignored)) {
        Fail(("cannot read the settings file " + path + ": " + error).c_str());
        return false;
    }
    out = LoadSettings(CConfig(path));
    return true;
}

void PrintWordList(const WordList& list) {
    for (int i = 0; i < list.Count(); ++i)
        std::printf("%s%s\n", i == list.Selection() ? "* " : "  ", list.Text(i).c_str());
}

void Solve(const SolveOptions& o) {
    if (!ValidBoard(o.board)) {
        Fail("the board must be 56 characters of a to z, '*' and '.'");
        return;
    }
    AppSettings settings;
    if (!o.settings.empty() && !LoadSettingsFile(o.settings, settings)) return;
    std::error_code error;
    const std::u8string dictionary = std::filesystem::absolute(FsPath(o.dictionary), error).u8string();
    settings.Dictionary.assign(dictionary.begin(), dictionary.end());
    SharedValues shared;
    shared.currentBoard = o.board;
    shared.buzzWord = o.buzz;
    shared.bonusRound = o.bonus;
    shared.autoPlay = o.autoPlay;
    Engine engine(settings, shared);
    engine.Analyse(BlankGameState);  // loads the word file
    engine.WaitIdle();
    if (!engine.State().dictionaryLoaded) {
        Fail(("cannot read the word file " + o.dictionary + ": " + ReadableFile(settings.Dictionary).Error()).c_str());
        return;
    }
    engine.Analyse(BlankGameState);  // searches the board
    engine.WaitIdle();
    PrintWordList(shared.wordList);
    SetExitCode(EXIT_OK);
}

}  // namespace

void RegisterEngineCommands(CLI::App& app) {
    auto options = std::make_shared<SolveOptions>();
    CLI::App* solve = app.add_subcommand("solve", "List the playable words of a board as the engine does");
    solve->add_option("--dictionary", options->dictionary, "word file")->required();
    solve->add_option("--board", options->board, "56 cells in row order: a-z ('q' is Qu), '*' wild, '.' empty")
        ->required();
    solve->add_option("--buzz", options->buzz, "the buzz word");
    solve->add_flag("--bonus", options->bonus, "a bonus round is on");
    solve->add_flag("--autoplay", options->autoPlay, "auto-play is on (the buzz word is listed)");
    solve->add_option("--settings", options->settings, "INI file (defaults when not given)");
    solve->callback([options] { Solve(*options); });
}

}  // namespace pz::cli
