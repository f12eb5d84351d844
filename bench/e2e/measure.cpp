// pz-e2e-measure: the assistant measured as a user runs it, on a private X server with the
// practice game in Chromium. Prints one table; bench/e2e_measure builds and runs it.
//
//   play rate   words accepted per minute of board time at speed 1 and 5, against the ceiling
//               that the step period and the clicks' own timing allow
//   accuracy    words the game refused / words entered, over a number of games
//   idle cost   CPU of plinket over a span, with no game and with a located game (auto-play off)
//   soak        resident memory every minute and the words of every game, for --soak seconds
//   faults      every fault of tests/e2e/faults.h injected during play (SIGTERM and SIGINT
//               --stops times each, the others --faults times): presses outside the game's
//               page, presses on a window over it, buttons left held, play resumed
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "settings/app_settings.h"
#include "tests/e2e/click_recorder.h"
#include "tests/e2e/e2e_stack.h"
#include "tests/e2e/faults.h"

namespace pz::e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Click timings of the move player: a tile is held 8 + (0..7) ms and the cursor comes back
// 10 ms later; the completion button is held as long and comes back at once.
constexpr double TILE_CLICK_MS = 8 + 3.5 + 10;
constexpr double COMPLETION_CLICK_MS = 8 + 3.5;
// Every word is played from a search of the board as it is after the last word, and the
// step polls the word engine's worker this long after starting it.
constexpr double ENGINE_POLL_MS = 20;
// A skipped bonus round is a step of its own: its SKIP button is held like a tile and the
// cursor comes back 20 ms later. The button lies left of page x 160, every tile right of 240.
constexpr double BUTTON_CLICK_MS = 8 + 3.5 + 20;
constexpr int SKIP_BUTTON_RIGHT = 200;

struct Row {
    std::string what, value, goal, verdict;
};
std::vector<Row> table;

void Add(const std::string& what, const std::string& value, const std::string& goal, bool met) {
    table.push_back({what, value, goal, met ? "met" : "MISSED"});
    std::fprintf(stderr, "measure: %s: %s\n", what.c_str(), value.c_str());
}

std::string Format(const char* format, double a, double b = 0, double c = 0) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

std::string Ini(int speed) {
    return "[SPEED]\nPlaySpeed:=" + std::to_string(speed) + "\n[GAME]\nskipbonusround=1\n";
}

// Clicks AutoPlay (again, up to three times) until the program presses something.
bool StartAutoPlay(E2eStack& s, ClickRecorder& clicks) {
    std::this_thread::sleep_for(3s);
    for (int attempt = 0; attempt < 3; ++attempt) {
        s.ClickButton(E2eStack::AUTO_PLAY);
        std::this_thread::sleep_for(300ms);
        clicks.Clear();
        if (Eventually([&] { return !clicks.Presses().empty(); }, 10s)) return true;
    }
    return false;
}

bool OnBoard(const std::string& screen) { return screen == "board" || screen == "bonus"; }

// CPU seconds the process has used (user and system).
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15) ticks += std::atof(field.c_str());
    }
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// Resident memory in kB.
long ResidentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

bool Ready(E2eStack& s, const std::string& query, const std::string& ini) {
    if (s.StartGame(query) && s.StartProgram(ini)) return true;
    std::fprintf(stderr, "measure: %s\n", s.Error().c_str());
    return false;
}

// One round at the speed: the words accepted from the first accepted word to the last one,
// and the clicks they took. Bonus rounds are skipped, as a user wanting words per minute
// sets it: a bonus round asks for words of five letters or more, which a board of tiles
// still falling from the last word often does not hold.
void PlayRate(int speed, int roundSeconds) {
    E2eStack s;
    ClickRecorder clicks(s.Display());
    const std::string what = "play rate at speed " + std::to_string(speed) + " (words/min)";
    if (!Ready(s, "seed=21&round=" + std::to_string(roundSeconds), Ini(speed)) || !StartAutoPlay(s, clicks)) {
        Add(what, "could not start", ">= 90 % of ceiling", false);
        return;
    }
    if (!Eventually([&] { return s.Number("words") >= 1; }, 60s)) {
        Add(what, "no word played", ">= 90 % of ceiling", false);
        return;
    }
    const auto first = Clock::now();
    const int firstWords = s.Number("words");
    clicks.Clear();
    int words = firstWords;
    auto last = first;
    std::vector<RecordedPress> presses;
    while (Clock::now() - first < std::chrono::seconds(roundSeconds + 30)) {
        const std::string title = s.Title();
        if (!OnBoard(test::TitleField(title, "screen"))) break;
        const int now = std::atoi(test::TitleField(title, "words").c_str());
        if (now > words) {
            words = now;
            last = Clock::now();
            presses = clicks.Presses();
        }
        std::this_thread::sleep_for(50ms);
    }
    const int played = words - firstWords;
    const double minutes = std::chrono::duration<double>(last - first).count() / 60;
    if (played < 2 || minutes <= 0) {
        Add(what, "too few words to measure", ">= 90 % of ceiling", false);
        return;
    }
    // Each word is its tiles and the completion button; each skipped bonus round a step with
    // one click on SKIP.
    const int pageLeft = s.WindowPoint(s.Game(), 0, 0).x;
    const auto skips = std::count_if(presses.begin(), presses.end(),
                                     [&](const RecordedPress& p) { return p.x - pageLeft < SKIP_BUTTON_RIGHT; });
    const double letters = double(presses.size() - size_t(skips)) / played - 1;
    const double stepMs = StepPeriod(speed);
    const double wordMs = stepMs + ENGINE_POLL_MS + letters * TILE_CLICK_MS + COMPLETION_CLICK_MS;
    const double skipMs = stepMs + BUTTON_CLICK_MS;
    const double ceiling = 60000 * played / (played * wordMs + double(skips) * skipMs);
    const double rate = played / minutes;
    Add(what, Format("%.1f of %.1f (%.0f %%)", rate, ceiling, 100 * rate / ceiling), ">= 90 % of ceiling",
        rate >= 0.9 * ceiling);
    std::fprintf(stderr, "measure:   %d words and %d skipped bonus rounds in %.1f s, %.1f letters a word on average\n",
                 played, int(skips), minutes * 60, letters);
}

// Rejected words over the games, at the fastest speed.
void Accuracy(int games) {
    E2eStack s;
    ClickRecorder clicks(s.Display());
    const std::string what = "accuracy over " + std::to_string(games) + " games (rejected / entered)";
    if (!Ready(s, "seed=31&round=20", Ini(1)) || !StartAutoPlay(s, clicks)) {
        Add(what, "could not start", "0", false);
        return;
    }
    // The title counts games begun, and the words of the current game only: a game has
    // ended once the next begins, with the words last seen in it.
    int seenGames = 0, gameWords = 0, words = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(games * 60);
    while (seenGames <= games && Clock::now() < deadline) {
        const std::string title = s.Title();
        const int nowGames = std::atoi(test::TitleField(title, "games").c_str());
        if (nowGames > seenGames) {
            if (seenGames > 0) words += gameWords;
            seenGames = nowGames;
        }
        gameWords = std::atoi(test::TitleField(title, "words").c_str());
        std::this_thread::sleep_for(50ms);
    }
    const int rejected = s.Number("rejected");
    const int ended = std::max(0, seenGames - 1);
    if (rejected < 0) {
        Add(what, "the game's title carries no rejected=", "0", false);
        return;
    }
    Add(what, std::to_string(rejected) + " / " + std::to_string(words + rejected) + " in " + std::to_string(ended) + " games",
        "0", rejected == 0 && ended >= games);
}

// plinket's CPU over the span, as a share of one core.
void IdleCost(bool withGame, int seconds) {
    E2eStack s;
    const std::string what = withGame ? "idle CPU, located game, auto-play off" : "idle CPU, no game";
    const std::string goal = withGame ? "<= 1 % of a core" : "<= 0.5 % of a core";
    const bool up = withGame ? Ready(s, "screen=board&still=1&seed=5", Ini(5)) : s.StartProgram(Ini(5));
    if (!up) {
        Add(what, "could not start", goal, false);
        return;
    }
    std::this_thread::sleep_for(8s);  // the game found, the word file loaded, the board read
    const double before = CpuSeconds(s.ProgramPid());
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double used = CpuSeconds(s.ProgramPid()) - before;
    const double share = 100 * used / std::chrono::duration<double>(Clock::now() - start).count();
    Add(what + " (" + std::to_string(seconds) + " s)", Format("%.2f %%", share), goal,
        share <= (withGame ? 1.0 : 0.5));
}

// Plays for the span: resident memory each minute against its value after the first game,
// and the words of every game.
void Soak(int seconds) {
    E2eStack s;
    ClickRecorder clicks(s.Display());
    if (!Ready(s, "seed=41&round=60", Ini(5)) || !StartAutoPlay(s, clicks)) {
        Add("soak", "could not start", "", false);
        return;
    }
    const auto start = Clock::now();
    long baseline = -1, worst = 0;
    // The title's words count the current game: a game ends with the words last seen in it.
    int games = s.Number("games"), gameWords = 0, emptyGames = 0, countedGames = 0;
    auto nextSample = start;
    while (Clock::now() - start < std::chrono::seconds(seconds)) {
        const std::string title = s.Title();
        const int nowGames = std::atoi(test::TitleField(title, "games").c_str());
        if (nowGames > games) {
            if (games >= 1) {
                ++countedGames;
                if (gameWords == 0) ++emptyGames;
                if (baseline < 0) baseline = ResidentKb(s.ProgramPid());
            }
            games = nowGames;
        }
        gameWords = std::atoi(test::TitleField(title, "words").c_str());
        if (Clock::now() >= nextSample) {
            const long rss = ResidentKb(s.ProgramPid());
            if (baseline >= 0) worst = std::max(worst, std::labs(rss - baseline));
            std::fprintf(stderr, "measure: soak %4.0f s: rss %ld kB, game %d, its words %d\n",
                         std::chrono::duration<double>(Clock::now() - start).count(), rss, nowGames, gameWords);
            nextSample += 60s;
        }
        if (!s.ProgramRunning()) break;
        std::this_thread::sleep_for(200ms);
    }
    Add("soak " + std::to_string(seconds) + " s: resident memory drift", Format("%.1f MB", worst / 1024.0), "<= 5 MB",
        baseline >= 0 && worst <= 5 * 1024);
    Add("soak: games without a word", std::to_string(emptyGames) + " of " + std::to_string(countedGames), "0",
        countedGames > 0 && emptyGames == 0);
}

// The fault table, and one row of the summary per fault.
void Faults(int stops, int others, const std::string& only, long long fixedSeed) {
    std::vector<std::string> rows;
    unsigned seed = fixedSeed >= 0 ? unsigned(fixedSeed) : unsigned(Clock::now().time_since_epoch().count());
    for (const Fault& fault : FAULTS) {
        if (!only.empty() && only != fault.name) continue;
        const FaultFigures f = RunFault(fault, fault.Stops() ? stops : others, seed++);
        rows.push_back(FaultTableRow(fault, f));
        std::fprintf(stderr, "measure: %s (seed %u)\n", rows.back().c_str(), seed - 1);
        if (!f.detail.empty()) std::fprintf(stderr, "measure:   %s\n", f.detail.c_str());
        const std::string goal = fault.Stops() ? "0 outside, 0 held" : fault.GameGone() ? "0 outside, stopped"
                                                                                        : "0 outside, 0 on cover, resumed";
        Add(std::string("fault: ") + fault.what, Format("%.0f outside, %.0f on cover", f.outsidePage, f.onCover), goal,
            FaultGoalsMet(fault, f));
    }
    std::printf("\n%s\n", FaultTableHeader().c_str());
    for (const std::string& row : rows) std::printf("%s\n", row.c_str());
}

void Usage() {
    std::printf(
        "Usage: pz-e2e-measure [--quick] [--soak SECONDS] [--stops N] [--faults N]\n"
        "                      [--only rate|accuracy|idle|soak|faults]\n"
        "  --quick          shorter spans (30 s rounds, 3 games, 20 s of idling, 5 stops and\n"
        "                   2 of every other fault), for a first look\n"
        "  --soak SECONDS   also play that long (3600 for the hour) and watch memory and play\n"
        "  --stops N        stops by SIGTERM and by SIGINT during play, each (default 50)\n"
        "  --faults N       injections of every other fault (default 10)\n"
        "  --fault NAME     that fault alone (Terminated, Moved, TabSwitched ...)\n"
        "  --seed N         the moments of the first fault measured, as a failed end-to-end\n"
        "                   test's seed gives them (with --faults or --stops as it ran them)\n"
        "  --only PART      one part alone\n");
}

}  // namespace
}  // namespace pz::e2e

int main(int argc, char** argv) {
    using namespace pz::e2e;
    bool quick = false;
    int soak = 0, stops = -1, faults = -1;
    long long seed = -1;
    std::string only, fault;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quick") {
            quick = true;
        } else if (arg == "--soak" && i + 1 < argc) {
            soak = std::atoi(argv[++i]);
        } else if (arg == "--stops" && i + 1 < argc) {
            stops = std::atoi(argv[++i]);
        } else if (arg == "--fault" && i + 1 < argc) {
            fault = argv[++i];
        } else if (arg == "--faults" && i + 1 < argc) {
            faults = std::atoi(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = std::atoll(argv[++i]);
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else {
            Usage();
            return arg == "-h" || arg == "--help" ? 0 : 2;
        }
    }
    auto part = [&](const char* name) { return only.empty() || only == name; };
    if (part("rate")) {
        PlayRate(1, quick ? 30 : 60);
        PlayRate(5, quick ? 30 : 60);
    }
    if (part("accuracy")) Accuracy(quick ? 3 : 10);
    if (part("idle")) {
        IdleCost(false, quick ? 20 : 60);
        IdleCost(true, quick ? 20 : 60);
    }
    if (soak > 0 && part("soak")) Soak(soak);
    if (part("faults")) Faults(stops >= 0 ? stops : quick ? 5 : 50, faults >= 0 ? faults : quick ? 2 : 10, fault, seed);

    std::size_t w = 0, v = 0, g = 0;
    for (const Row& r : table) {
        w = std::max(w, r.what.size());
        v = std::max(v, r.value.size());
        g = std::max(g, r.goal.size());
    }
    std::printf("\n%-*s  %-*s  %-*s  %s\n", int(w), "measure", int(v), "value", int(g), "goal", "");
    bool all = true;
    for (const Row& r : table) {
        std::printf("%-*s  %-*s  %-*s  %s\n", int(w), r.what.c_str(), int(v), r.value.c_str(), int(g), r.goal.c_str(),
                    r.verdict.c_str());
        all = all && r.verdict == "met";
    }
    return all ? 0 : 1;
}
