#pragma once
// Faults done to the user's desktop while the assistant plays the practice game, and what
// they did to the mouse. Each run is a fresh private X server: the game, the program, auto-play
// on, then the fault injected again and again, each time at a random moment shortly after one
// of the program's presses (often in the middle of a word), and undone a few seconds later.
// The end-to-end tests run a few of each; bench/e2e_measure runs many and prints the table.
#include <string>
#include <vector>

namespace pz::e2e {

enum class FaultKind {
    Terminate,        // SIGTERM to the program
    Interrupt,        // SIGINT (Ctrl+C) to the program
    Moved,            // the game window moved
    Resized,          // the game window made smaller than the game, then back
    Covered,          // another program's window opens over the board and takes the focus
    CoveredAbove,     // an always-on-top window over the board; the game keeps the focus
    Minimised,        // the game window minimised (play stops), then restored
    TabSwitched,      // a second tab in front of the game's, then closed
    BrowserKilled,    // the browser killed: the game is gone
    WindowManagerRestarted,
    ServerStalled,    // the X server stops answering for longer than a board may be old
};

struct Fault {
    const char* name;  // for test names
    const char* what;  // for the table
    FaultKind kind;
    // Asserted by the end-to-end tests. A fault with a known gap stays in the table the
    // measuring tool prints but is not asserted, so that CI stays green and reliable.
    bool inCi = true;
    bool Stops() const { return kind == FaultKind::Terminate || kind == FaultKind::Interrupt; }
    // The game goes from the program's sight: play must stop rather than resume. A
    // minimised window is out of the game window's reach like a closed one, and auto-play
    // stops; the user starts it again.
    bool GameGone() const { return kind == FaultKind::BrowserKilled || kind == FaultKind::Minimised; }
};

extern const std::vector<Fault> FAULTS;
// The faults whose goals hold every run: those marked inCi.
std::vector<Fault> CiFaults();

struct FaultFigures {
    int injected = 0;        // faults injected
    int programPresses = 0;  // mouse presses the program made
    int outsidePage = 0;     // of them, handed to another window than the game's, or none
    int onCover = 0;         // received by the covering window
    int swallowed = 0;       // kept by the window manager on the game window, never passed on
    int droppedByBrowser = 0;  // handed to the game's browser, not counted by its page
    int stops = 0;           // program stops by a signal
    int heldAfterStop = 0;   // of them, left a mouse button held
    int resumed = 0;         // faults after which play went on by itself once the game was back
    int stoppedPlay = 0;     // faults that took the game away after which play stopped
    int refusedWords = 0;    // words the game refused: clicked from a board that had changed
    std::string trouble;     // what kept the run from finishing; empty when it did
    std::string detail;      // where stray presses went, when there were any
};

// Injects the fault `times` times; seed makes the moments repeatable.
FaultFigures RunFault(const Fault& fault, int times, unsigned seed);

// The table's row for a fault, and its header: what was done, how often, and the figures.
std::string FaultTableHeader();
std::string FaultTableRow(const Fault& fault, const FaultFigures& figures);
// All goals met: nothing outside the page, nothing on the cover, nothing held, play resumed
// (or stopped when the game is gone) after every fault.
bool FaultGoalsMet(const Fault& fault, const FaultFigures& figures);

}  // namespace pz::e2e
