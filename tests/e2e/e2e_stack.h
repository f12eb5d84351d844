#pragma once
// Everything a user has on the desk when the assistant plays, on a private X server: openbox,
// the practice game in a Chromium app window (through scripts/practice), and `plinket` run
// from a program folder of its own with the "Mobrix.ini" the test writes. The tests act as
// the user through xdotool and read the game's state from its title.
//
//     E2eStack s;
//     ASSERT_TRUE(s.StartGame("round=20&seed=4")) << s.Error();
//     ASSERT_TRUE(s.StartProgram("[SPEED]\nPlaySpeed:=1\n")) << s.Error();
//     s.ClickButton(E2eStack::AUTO_PLAY);
//     EXPECT_TRUE(s.WaitForNumber("words", 3, 30s));
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "tests/support/child_process.h"
#include "tests/practice/practice_page.h"
#include "tests/support/test_xserver.h"

namespace pz::e2e {

using namespace std::chrono_literals;

// The program's window caption.
inline const std::string PROGRAM_CAPTION = "Plinket Zubbit 4.1 - Pogo version";

// Polls every 50 ms until the predicate holds or the timeout ends; returns the last result.
bool Eventually(const std::function<bool()>& predicate, std::chrono::milliseconds timeout);

class E2eStack {
public:
    // The main window's buttons, in client pixels under the menu bar (x, y, width, height).
    struct Button {
        int x, y, width, height;
    };
    static constexpr Button SHOW_HINT{4, 235, 108, 31};
    static constexpr Button PLAY_HINT{4, 269, 108, 31};
    static constexpr Button AUTO_PLAY{115, 235, 108, 31};
    // The expanded dialog's client area.
    static constexpr int CLIENT_WIDTH = 227;
    static constexpr int CLIENT_HEIGHT = 328;
    // Where the windows are put: the game at the left, the program beside it.
    static constexpr int GAME_X = 1, PROGRAM_X = 872, TOP = 20;

    // The private X server's screen; 1280 x 1024 unless a test needs room for more.
    explicit E2eStack(const test::TestXServer::Options& screen = {});
    ~E2eStack();
    E2eStack(const E2eStack&) = delete;
    E2eStack& operator=(const E2eStack&) = delete;

    bool Ok() const { return error_.empty(); }
    // What went wrong, with the program's output when it failed.
    const std::string& Error() const { return error_; }
    const std::string& Display() const { return x_.Display(); }
    Desktop& Screen() { return *desktop_; }

    // ---- the game
    // Starts scripts/practice with the URL parameters and any options of the launcher
    // (--browser, --tab, --size), waits for its window and puts it at `at` (by default the
    // left of the screen). False (see Error) when no window came within 40 s.
    bool StartGame(const std::string& query, const std::vector<std::string>& launcher = {},
                   Point at = {GAME_X, TOP});
    // Asks the window manager to maximise the window, and waits until it is.
    bool Maximise(WindowHandle w);
    // Asks the window manager to close the game window, as its close button does, and waits
    // until it is gone.
    bool CloseGame();
    void StopGame();
    // Kills the browser that shows the game at once (SIGKILL), as a crash does, and waits
    // until its window is gone.
    bool KillBrowser();
    WindowHandle Game() const { return game_; }
    // The game window's title; empty once it is gone.
    std::string Title();
    std::string Field(const std::string& key) { return test::TitleField(Title(), key); }
    // A number field of the title; -1 when it is missing.
    int Number(const std::string& key);
    bool WaitForNumber(const std::string& key, int atLeast, std::chrono::milliseconds timeout);
    // Waits until every board cell holds a tile; returns the board, or empty.
    std::string FullBoard(std::chrono::milliseconds timeout = 20s);
    // What the page logged (each press it received and each word entered), one line each.
    std::string PageLog() const;

    // ---- the program
    // Copies plinket and "dictionary.dat" into a fresh program folder, writes "Mobrix.ini"
    // there (when ini is not empty), starts it, waits for its window and puts the window
    // beside the game, unless it is to open where it chooses. Called again once the program
    // has ended, it starts it again from the same folder.
    bool StartProgram(const std::string& ini, bool besideTheGame = true);
    bool ProgramRunning();
    // plinket's standard output and error so far.
    std::string ProgramOutput() const;
    // The folder the program runs from; also a scratch folder for the test's own files.
    const std::string& Folder() const { return folder_; }
    // Writes a file into Folder(); its path.
    std::string WriteFile(const std::string& name, const std::string& text);
    // A file of Folder(); empty when it cannot be read.
    std::string ReadFolderFile(const std::string& name) const;
    pid_t ProgramPid() const { return program_ ? program_->Pid() : -1; }
    WindowHandle Program() const { return programWindow_; }
    // Client point (under the menu bar) of the expanded dialog to screen point.
    Point ProgramPoint(int clientX, int clientY);
    // A point of any window to screen point; (-1, -1) when the window is gone.
    Point WindowPoint(WindowHandle w, int x, int y);
    // The window's own area (no frame) on the screen: an app window's page. Empty when gone.
    Rect ClientRect(WindowHandle w);
    // Clicks the middle of a button as the user does.
    void ClickButton(const Button& button);

    // ---- acting as the user
    // xdotool with these arguments on this display; its output.
    std::string Xdotool(const std::string& arguments);
    void ClickAt(Point screen);
    // Where the test clicked last.
    Point LastClick() const { return lastClick_; }
    // Brings the window to the front and gives it the focus.
    void Activate(WindowHandle w);
    // Some mouse button is down on the X server now.
    bool AnyButtonHeld();
    // The window manager stops (its windows stay where they are, unmanaged), and starts again.
    void StopWindowManager() { x_.StopWindowManager(); }
    // Stops the X server for that long, as a server too busy to answer: every client waits.
    void StallServer(std::chrono::milliseconds span);
    bool StartWindowManager() { return x_.StartWindowManager(); }
    // The window's outer rectangle as it shows on the screen now; null when it is gone.
    Bitmap Shot(WindowHandle w);
    WindowHandle FindWindow(const std::function<bool(const std::string& title)>& match);

private:
    // One word of a client message: a number, or the atom of a name.
    struct MessageWord {
        MessageWord(long v) : value(v) {}
        MessageWord(const char* name) : atom(name) {}
        long value = 0;
        const char* atom = nullptr;
    };
    // Sends the window manager a client message about w with up to five words of data.
    bool AskWindowManager(WindowHandle w, const char* message, const std::vector<MessageWord>& words);

    test::TestXServer x_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<test::ChildProcess> game_process_;
    std::unique_ptr<test::ChildProcess> program_;
    WindowHandle game_ = 0;
    WindowHandle programWindow_ = 0;
    Point lastClick_{-1, -1};
    std::string folder_;
    std::string error_;
};

}  // namespace pz::e2e
