#include "tests/e2e/faults.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>

#include "imaging/png_io.h"
#include "tests/e2e/click_recorder.h"
#include "tests/e2e/cover_window.h"
#include "tests/e2e/e2e_stack.h"

namespace pz::e2e {

using namespace std::chrono_literals;

const std::vector<Fault> FAULTS = {
    {"Terminated", "SIGTERM to plinket", FaultKind::Terminate},
    {"Interrupted", "SIGINT to plinket", FaultKind::Interrupt},
    {"Moved", "game window moved", FaultKind::Moved},
    {"Resized", "game window resized smaller", FaultKind::Resized},
    {"Covered", "covered by a new window", FaultKind::Covered},
    // A window manager that focuses on a click passes each press on only after it has looked
    // at it, to the window under the pointer then: a cover it had been asked to map before the
    // press, and maps first, gets a press the program sent onto the game. 1 press of 490 over
    // 20 covers since the hold around each press (1 cover in 20): too often for every CI run.
    {"CoveredAbove", "covered, always-on-top", FaultKind::CoveredAbove, false},
    {"Minimised", "game window minimised", FaultKind::Minimised},
    // A browser acts on a new-tab shortcut in its own time, and names and draws the new tab
    // after it has put it in front: a press sent between the two meets the new tab, and
    // nothing outside the browser shows that moment. 1 press of 55 over 2 switches in a
    // clean CI run under load (0 of 260 over 10 when measured): too often for every CI run.
    {"TabSwitched", "another tab in front", FaultKind::TabSwitched, false},
    {"BrowserKilled", "browser killed", FaultKind::BrowserKilled},
    {"WindowManagerRestarted", "window manager restarted", FaultKind::WindowManagerRestarted},
    {"ServerStalled", "X server stalled 1.5 s", FaultKind::ServerStalled},
};

std::vector<Fault> CiFaults() {
    std::vector<Fault> out;
    for (const Fault& fault : FAULTS) {
        if (fault.inCi) out.push_back(fault);
    }
    return out;
}

namespace {

// The fastest speed and the bonus round skipped, as the other end-to-end tests play.
const std::string INI = "[SPEED]\nPlaySpeed:=1\n[GAME]\nskipbonusround=1\n";
// A long round on the board, so that play goes on for the whole run.
const std::string QUERY = "screen=board&round=900&seed=";
// How long a fault lasts before it is undone: longer than the program's 3-second grace
// before it brings the game forward again.
constexpr auto FAULT_SPAN = 4s;
// After a press of the program's the fault comes within this span: often mid-word.
constexpr int LATEST_MOMENT_MS = 600;
// After the game is gone, a word under way may be finished; then nothing may be clicked for
// GONE_WATCH.
constexpr auto WORD_UNDER_WAY = 1s;
constexpr auto GONE_WATCH = 3s;
// Where the covering window lies: over most of the board.
constexpr Rect COVER{200, 120, 760, 560};
// Where the moved window goes, clear of the program's window.
constexpr Point MOVED_TO{E2eStack::GAME_X, 220};
// Longer than a reading of the board may be old when its word is clicked.
constexpr auto STALL = 1500ms;
// How long a person holds the keys of a shortcut.
constexpr auto KEY_HOLD = 100ms;
// A page too small for the board: its right part is cut off.
constexpr int SMALL_WIDTH = 520, SMALL_HEIGHT = 420;

class FaultRun {
public:
    FaultRun(const Fault& fault, unsigned seed) : fault_(fault), random_(seed), seed_(seed) {}

    FaultFigures Run(int times) {
        if (!Setup()) return figures_;
        for (int i = 0; i < times && figures_.trouble.empty(); ++i) {
            if (!WaitForPress(20s)) {
                figures_.trouble = "the program did not play (fault " + std::to_string(i + 1) + ")";
                break;
            }
            NoteRejected();
            std::this_thread::sleep_for(std::chrono::milliseconds(Moment()));
            ++figures_.injected;
            faultTimes_.push_back(std::chrono::steady_clock::now());
            if (fault_.Stops()) {
                Stop(i + 1 < times);
            } else if (fault_.GameGone()) {
                TakeGameAway(i + 1 < times);
            } else {
                InjectAndUndo();
            }
        }
        Finish();
        return figures_;
    }

private:
    bool Setup() {
        if (!s_.Ok() || !clicks_.Ok()) {
            figures_.trouble = s_.Ok() ? "no RECORD extension" : s_.Error();
            return false;
        }
        const bool tabbed = fault_.kind == FaultKind::TabSwitched;
        const std::string query = GameQuery();
        const bool up = tabbed ? s_.StartGame(query, {"--tab", "--size", "1050x860"}, {0, 37}) && s_.StartProgram(INI, false)
                               : s_.StartGame(query) && s_.StartProgram(INI);
        if (!up) {
            figures_.trouble = s_.Error();
            return false;
        }
        if (tabbed) s_.Activate(s_.Game());
        gameClient_ = clicks_.ClientOf(s_.Game());
        pageBase_ = s_.Number("presses");
        rejectedBase_ = s_.Number("rejected");
        if (pageBase_ < 0) {
            figures_.trouble = "the game's title carries no presses=: " + s_.Title();
            return false;
        }
        return StartPlay();
    }

    // Clicks AutoPlay once the program has had time to find the game, and again until it
    // presses something: AutoPlay does nothing before the game is located.
    bool StartPlay() {
        std::this_thread::sleep_for(2s);
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int before = ProgramPresses();
            s_.ClickButton(E2eStack::AUTO_PLAY);
            ownClicks_.push_back(s_.LastClick());
            if (Eventually([&] { return ProgramPresses() > before; }, 10s)) return true;
        }
        const std::string shot = std::string("fault-") + fault_.name + ".png";
        Bitmap screen;
        s_.Screen().CaptureScreen({0, 0, s_.Screen().ScreenWidth() - 1, s_.Screen().ScreenHeight() - 1}, screen);
        WritePng(shot, screen);
        figures_.trouble = "auto-play did not start (the screen is in " + shot + "); game: " + s_.Title();
        return false;
    }

    // The recorded presses other than the test's own clicks on AutoPlay.
    std::vector<RecordedPress> ProgramPressList() {
        std::vector<RecordedPress> presses = clicks_.Presses();
        std::erase_if(presses, [&](const RecordedPress& p) {
            return std::find(ownClicks_.begin(), ownClicks_.end(), Point{p.x, p.y}) != ownClicks_.end();
        });
        return presses;
    }
    int ProgramPresses() { return int(ProgramPressList().size()); }

    bool WaitForPress(std::chrono::milliseconds timeout) {
        const int before = ProgramPresses();
        return Eventually([&] { return ProgramPresses() > before; }, timeout);
    }

    std::string GameQuery() const { return QUERY + std::to_string(seed_ % 100); }

    int Moment() { return std::uniform_int_distribution<int>(0, LATEST_MOMENT_MS)(random_); }

    // Play goes on: words or games rise.
    bool Resumes() {
        const int words = s_.Number("words"), games = s_.Number("games");
        return Eventually([&] { return s_.Number("games") > games || s_.Number("words") >= words + 2; }, 20s);
    }

    void Stop(bool again) {
        kill(s_.ProgramPid(), fault_.kind == FaultKind::Terminate ? SIGTERM : SIGINT);
        if (!Eventually([&] { return !s_.ProgramRunning(); }, 10s)) {
            figures_.trouble = "plinket did not end on the signal";
            return;
        }
        ++figures_.stops;
        if (s_.AnyButtonHeld()) {
            ++figures_.heldAfterStop;
            s_.Xdotool("mouseup 1 mouseup 2 mouseup 3");  // not to spoil the next stop
        }
        if (again && (!s_.StartProgram(INI) || !StartPlay())) {
            if (figures_.trouble.empty()) figures_.trouble = s_.Error();
        }
    }

    // The game goes: nothing may be clicked once a word under way is finished. The game then
    // comes back (restored, or a new browser) and auto-play is started again by hand.
    void TakeGameAway(bool again) {
        const bool killed = fault_.kind == FaultKind::BrowserKilled;
        if (killed ? !s_.KillBrowser() : !Minimise()) {
            figures_.trouble = killed ? "the browser could not be killed" : "the game window did not minimise";
            return;
        }
        const int atFault = ProgramPresses();
        std::this_thread::sleep_for(WORD_UNDER_WAY);
        const int afterWord = ProgramPresses();
        std::this_thread::sleep_for(GONE_WATCH);
        if (ProgramPresses() == afterWord) ++figures_.stoppedPlay;
        if (killed) {
            figures_.refusedWords += lastRejected_ - rejectedBase_;
            // The page's count died with it: whatever came after the kill landed elsewhere.
            figures_.outsidePage += ProgramPresses() - atFault;
            figures_.programPresses += ProgramPresses();
            clicks_.Clear();
            s_.StopGame();
        }
        if (!again) return;
        if (killed) {
            if (!s_.StartGame(GameQuery())) {
                figures_.trouble = s_.Error();
                return;
            }
            pageBase_ = s_.Number("presses");
            rejectedBase_ = s_.Number("rejected");
        } else {
            s_.Activate(s_.Game());
        }
        StartPlay();
    }

    // The refused words as the title said last, before the game can go.
    void NoteRejected() {
        const int rejected = s_.Number("rejected");
        if (rejected >= 0) lastRejected_ = rejected;
    }

    bool Minimise() {
        const WindowHandle game = s_.Game();
        s_.Xdotool("windowminimize " + std::to_string(game));
        return Eventually([&] { return s_.Screen().IsMinimised(game); }, 5s);
    }

    void InjectAndUndo() {
        const WindowHandle game = s_.Game();
        const std::string id = std::to_string(game);
        std::unique_ptr<CoverWindow> cover;
        switch (fault_.kind) {
            case FaultKind::Moved:
                s_.Xdotool("windowmove " + id + " " + std::to_string(MOVED_TO.x) + " " + std::to_string(MOVED_TO.y));
                break;
            case FaultKind::Resized:
                s_.Xdotool("windowsize " + id + " " + std::to_string(SMALL_WIDTH) + " " + std::to_string(SMALL_HEIGHT));
                break;
            case FaultKind::Covered:
            case FaultKind::CoveredAbove: {
                const Point at = s_.WindowPoint(game, COVER.left, COVER.top);
                cover = std::make_unique<CoverWindow>(
                    s_.Display(), Rect{at.x, at.y, at.x + COVER.Width(), at.y + COVER.Height()},
                    fault_.kind == FaultKind::CoveredAbove);
                Eventually([&] { return cover->Shown(); }, 5s);
                coverClients_.push_back(clicks_.ClientOf(cover->Window()));
                // An always-on-top window leaves the game the active one, as the user had it.
                if (fault_.kind == FaultKind::CoveredAbove) s_.Activate(game);
                break;
            }
            case FaultKind::TabSwitched:
                s_.Activate(game);
                Shortcut("ctrl+t");
                Eventually([&] { return s_.Field("screen").empty(); }, 10s);
                break;
            case FaultKind::WindowManagerRestarted:
                s_.StopWindowManager();
                break;
            case FaultKind::ServerStalled:
                s_.StallServer(STALL);
                break;
            default:
                break;
        }
        std::this_thread::sleep_for(FAULT_SPAN);
        switch (fault_.kind) {
            case FaultKind::Moved:
                s_.Xdotool("windowmove " + id + " " + std::to_string(E2eStack::GAME_X) + " " + std::to_string(E2eStack::TOP));
                break;
            case FaultKind::Resized:
                s_.Xdotool("windowsize " + id + " 848 600");
                break;
            case FaultKind::Covered:
            case FaultKind::CoveredAbove:
                figures_.onCover += cover->Presses();
                cover.reset();
                break;
            case FaultKind::TabSwitched:
                s_.Activate(game);
                Shortcut("ctrl+w");
                Eventually([&] { return !s_.Field("screen").empty(); }, 10s);
                break;
            case FaultKind::WindowManagerRestarted:
                if (!s_.StartWindowManager()) figures_.trouble = "openbox did not start again";
                break;
            default:
                break;
        }
        if (Resumes()) ++figures_.resumed;
    }

    // As a person types it, not in the few milliseconds xdotool's key takes.
    void Shortcut(const std::string& keys) {
        s_.Xdotool("keydown " + keys);
        std::this_thread::sleep_for(KEY_HOLD);
        s_.Xdotool("keyup " + keys);
    }

    // Ends the program, lets the page count what reached it, and compares.
    void Finish() {
        if (s_.ProgramRunning()) {
            kill(s_.ProgramPid(), SIGTERM);
            Eventually([&] { return !s_.ProgramRunning(); }, 10s);
        }
        std::this_thread::sleep_for(500ms);
        const std::vector<RecordedPress> presses = ProgramPressList();
        figures_.programPresses += int(presses.size());
        if (fault_.kind == FaultKind::BrowserKilled) return;  // counted while the game was gone
        // The page's count reaches us through the window title, which a loaded browser may
        // update late: give the last presses time to show before calling any of them stray.
        const int expected = int(presses.size()) - figures_.onCover;
        Eventually([&] { return s_.Number("presses") - pageBase_ >= expected; }, 3s);
        figures_.refusedWords = s_.Number("rejected") - rejectedBase_;
        const int page = s_.Number("presses") - pageBase_;
        if (page < 0 || pageBase_ < 0) {
            if (figures_.trouble.empty()) figures_.trouble = "the game's press count is gone: " + s_.Title();
            return;
        }
        Classify(presses, page);
    }

    enum class Went { Browser, Cover, Swallowed, Elsewhere };

    bool IsCover(unsigned long client) const {
        return std::find(coverClients_.begin(), coverClients_.end(), client) != coverClients_.end();
    }

    // Where the X server handed the press. A window manager that focuses on a click is handed
    // every press first (its grab on the game window) and passes it on to the window under
    // the pointer then; one that kept it, on the game window, swallowed it. Clients that
    // listen on the whole screen may be handed it as well.
    Went WhereItWent(const RecordedPress& p) const {
        const auto to = [&](auto pred) { return std::any_of(p.deliveries.begin(), p.deliveries.end(), pred); };
        if (to([&](const PressDelivery& d) { return d.client == gameClient_; })) return Went::Browser;
        if (to([&](const PressDelivery& d) { return IsCover(d.client); })) return Went::Cover;
        const bool allOnGame = !p.deliveries.empty() &&
                               std::all_of(p.deliveries.begin(), p.deliveries.end(),
                                           [&](const PressDelivery& d) { return d.window == s_.Game(); });
        return allOnGame ? Went::Swallowed : Went::Elsewhere;
    }

    // "Outside" is every press the X server handed to a window other than the game's browser
    // or the cover (the desktop, the window manager's frame, another program), or to none.
    // The browser's presses are checked against what the page counted: one it got and the
    // page did not is dropped on the way, or (with another tab in front) on that tab.
    void Classify(const std::vector<RecordedPress>& presses, int page) {
        int toBrowser = 0, toCover = 0, elsewhere = 0;
        std::string lines;
        for (const RecordedPress& p : presses) {
            const Went went = WhereItWent(p);
            toBrowser += went == Went::Browser;
            toCover += went == Went::Cover;
            elsewhere += went == Went::Elsewhere;
            figures_.swallowed += went == Went::Swallowed;
            if (went != Went::Browser) lines += "\n  " + Describe(p);
        }
        figures_.droppedByBrowser = std::max(0, toBrowser - page);
        figures_.outsidePage = elsewhere + (fault_.kind == FaultKind::TabSwitched ? figures_.droppedByBrowser : 0);
        if (toCover != figures_.onCover) lines += "\n  the cover counted " + std::to_string(figures_.onCover);
        figures_.onCover = std::max(figures_.onCover, toCover);
        if (lines.empty() && figures_.droppedByBrowser == 0) return;
        figures_.detail = "presses " + std::to_string(presses.size()) + ", handed to the browser " +
                          std::to_string(toBrowser) + ", counted by the page " + std::to_string(page) +
                          "; the others (point, fault, time since, clients handed to):" + lines;
    }

    std::string Describe(const RecordedPress& p) const {
        long sinceFault = -1;
        int k = 0;
        for (std::size_t i = 0; i < faultTimes_.size(); ++i) {
            if (faultTimes_[i] <= p.when) {
                sinceFault = long(std::chrono::duration_cast<std::chrono::milliseconds>(p.when - faultTimes_[i]).count());
                k = int(i) + 1;
            }
        }
        char head[96];
        std::snprintf(head, sizeof head, "(%d,%d) fault %d +%ld ms:", p.x, p.y, k, sinceFault);
        std::string out = head;
        for (const PressDelivery& d : p.deliveries) {
            const char* who = d.client == gameClient_ ? "browser" : IsCover(d.client) ? "cover" : "other";
            char one[48];
            std::snprintf(one, sizeof one, " %s 0x%lx", who, d.window);
            out += one;
        }
        return p.deliveries.empty() ? out + " none" : out;
    }

    const Fault& fault_;
    std::mt19937 random_;
    unsigned seed_;
    E2eStack s_;
    ClickRecorder clicks_{s_.Display()};
    FaultFigures figures_;
    std::vector<Point> ownClicks_;  // where the test clicked AutoPlay
    unsigned long gameClient_ = 0;
    std::vector<unsigned long> coverClients_;
    std::vector<std::chrono::steady_clock::time_point> faultTimes_;
    int pageBase_ = -1;
    int rejectedBase_ = 0, lastRejected_ = 0;
};

std::string Ratio(int part, int whole) { return std::to_string(part) + "/" + std::to_string(whole); }

}  // namespace

FaultFigures RunFault(const Fault& fault, int times, unsigned seed) { return FaultRun(fault, seed).Run(times); }

std::string FaultTableHeader() {
    char line[256];
    std::snprintf(line, sizeof line, "%-26s %6s %8s %8s %6s %6s %8s %8s %8s %-14s", "fault", "times", "presses",
                  "outside", "cover", "by WM", "dropped", "held", "refused", "play after");
    return line;
}

std::string FaultTableRow(const Fault& fault, const FaultFigures& f) {
    std::string after;
    if (fault.Stops()) {
        after = "n/a (stopped)";
    } else if (fault.GameGone()) {
        after = "stopped " + Ratio(f.stoppedPlay, f.injected);
    } else {
        after = "resumed " + Ratio(f.resumed, f.injected);
    }
    const std::string held = fault.Stops() ? Ratio(f.heldAfterStop, f.stops) : "-";
    char line[256];
    std::snprintf(line, sizeof line, "%-26s %6d %8d %8d %6d %6d %8d %8s %8d %-14s", fault.what, f.injected,
                  f.programPresses, f.outsidePage, f.onCover, f.swallowed, f.droppedByBrowser, held.c_str(),
                  f.refusedWords, after.c_str());
    std::string row = line;
    if (!f.trouble.empty()) row += "  (" + f.trouble + ")";
    return row;
}

bool FaultGoalsMet(const Fault& fault, const FaultFigures& f) {
    if (!f.trouble.empty() || f.outsidePage != 0 || f.onCover != 0 || f.heldAfterStop != 0) return false;
    if (fault.Stops()) return true;
    return fault.GameGone() ? f.stoppedPlay == f.injected : f.resumed == f.injected;
}

}  // namespace pz::e2e
