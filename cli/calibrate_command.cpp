// calibrate: teaches the program a game's look from screenshots of it, into a look folder.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "calibrate/calibration.h"
#include "cli/commands.h"
#include "cli/game_session.h"
#include "imaging/png_io.h"
#include "settings/atomic_file.h"

namespace pz::cli {

namespace {

struct CalibrateOptions {
    std::string out;
    std::string name;
    std::vector<std::string> shots;
    std::vector<std::string> boards;  // SHOT=LETTERS/BUZZ
    std::string corner;
    bool partial = false;
    bool replace = false;
};

std::string Ids(const std::vector<uint16_t>& ids) {
    std::string text;
    for (uint16_t id : ids) text += (text.empty() ? "" : " ") + std::to_string(id);
    return text;
}

// Adds the typed letters to the screenshot they name, which is added when not listed.
bool TakeBoards(const CalibrateOptions& o, std::vector<CalibrationShot>& shots) {
    for (const std::string& board : o.boards) {
        const size_t eq = board.rfind('=');
        if (eq == std::string::npos || eq == 0) {
            Fail(("--board " + board + ": give SHOT=LETTERS/BUZZ").c_str());
            return false;
        }
        const std::string name = board.substr(0, eq), typed = board.substr(eq + 1);
        const size_t slash = typed.find('/');
        auto it = std::find_if(shots.begin(), shots.end(), [&](const CalibrationShot& s) { return s.name == name; });
        if (it == shots.end()) it = shots.insert(shots.end(), CalibrationShot{name, {}, false, {}, {}});
        it->board = true;
        it->letters = typed.substr(0, slash);
        it->buzz = slash == std::string::npos ? "" : typed.substr(slash + 1);
    }
    return true;
}

void RunCalibrate(const CalibrateOptions& o) {
    CalibrationInput input;
    input.name = o.name.empty() ? FsPath(o.out).filename().string() : o.name;
    if (!o.corner.empty()) {
        Rect r;
        if (!ParseRect(o.corner + "," + o.corner, r)) return Fail("--corner: give X,Y");
        input.corner = Point{r.left, r.top};
    }
    for (const std::string& shot : o.shots) input.shots.push_back({shot, {}, false, {}, {}});
    if (!TakeBoards(o, input.shots)) return;
    for (CalibrationShot& shot : input.shots) {
        std::string error;
        shot.picture = ReadPng(shot.name, &error);
        if (shot.picture.IsNull()) return Fail(("cannot read " + shot.name + ": " + error).c_str());
    }
    const Calibration c = Calibrate(input);
    for (const ShotOutcome& s : c.shots) {
        std::printf("%s: %s", s.name.c_str(), s.screen.empty() ? "not used" : s.screen.c_str());
        if (!s.screen.empty()) std::printf(", page at %d,%d", s.page.x, s.page.y);
        std::printf("%s%s\n", s.note.empty() ? "" : ": ", s.note.c_str());
    }
    std::printf("pictures cut: %s\n", Ids(c.pictures).c_str());
    if (!c.unseenPictures.empty()) std::printf("pictures not seen (the shipped ones stay): %s\n", Ids(c.unseenPictures).c_str());
    std::printf("tile letters not seen: %s\n", c.unseenTiles.empty() ? "none" : c.unseenTiles.c_str());
    std::printf("buzz-word letters not seen: %s\n", c.unseenBuzz.empty() ? "none" : c.unseenBuzz.c_str());
    for (const std::string& r : c.refusals) std::fprintf(stderr, "plinket-cli: refused: %s\n", r.c_str());
    for (const LetterConflict& k : c.conflicts) {
        std::fprintf(stderr, "plinket-cli: %s and %s: %s; correct the typed letters\n", k.first.c_str(), k.second.c_str(),
                     k.text.c_str());
    }
    for (const std::string& m : c.misreadings) std::fprintf(stderr, "plinket-cli: read again: %s\n", m.c_str());
    if (!c.refusals.empty()) return Fail("nothing written");
    if (c.Failed()) {
        std::fprintf(stderr, "plinket-cli: nothing written\n");
        return SetExitCode(EXIT_NOT_FOUND);
    }
    if (c.Partial() && !o.partial) {
        std::fprintf(stderr, "plinket-cli: give boards that show the letters not seen, or --partial to read them as unknown; nothing written\n");
        return SetExitCode(EXIT_NOT_FOUND);
    }
    std::string error;
    if (!c.look.Save(o.out, o.replace, error)) {
        return Fail((error + (o.replace ? "" : "; --replace writes over it")).c_str());
    }
    std::printf("look \"%s\" written to %s; every screenshot reads back\n", c.look.name.c_str(), o.out.c_str());
}

}  // namespace

void RegisterCalibrateCommand(CLI::App& app) {
    auto o = std::make_shared<CalibrateOptions>();
    CLI::App* c = app.add_subcommand("calibrate", "Teach the program a game's look from screenshots of its screens");
    c->add_option("--out", o->out, "the look folder to write")->required();
    c->add_option("shots", o->shots, "screenshots (PNG) of the menu, a board, the bonus round, an end screen, the page between games");
    c->add_option("--board", o->boards, "SHOT=LETTERS/BUZZ: a board's 56 letters row by row (q for Qu, * for the star) and its buzz word");
    c->add_option("--name", o->name, "the look's name (default: the folder's)");
    c->add_option("--corner", o->corner, "X,Y: the page's top-left corner in every screenshot, when it is not found");
    c->add_flag("--partial", o->partial, "save even when some letters were not seen (they read as unknown)");
    c->add_flag("--replace", o->replace, "write over a look already in the folder");
    c->callback([o] { RunCalibrate(*o); });
}

}  // namespace pz::cli
