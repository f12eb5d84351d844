#include "tests/e2e/e2e_stack.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/x11/x11_desktop.h"

namespace pz::e2e {

namespace fs = std::filesystem;

namespace {

const std::string SOURCE_DIR = PZ_SOURCE_DIR;
const std::string BIN_DIR = PZ_BIN_DIR;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

bool Eventually(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

E2eStack::E2eStack(const test::TestXServer::Options& screen) : x_(screen) {
    if (!x_.Ok()) {
        error_ = "X server: " + x_.Error();
        return;
    }
    desktop_ = OpenX11Desktop(x_.Display(), &error_);
    if (!desktop_ && error_.empty()) error_ = "cannot open the test display";
    char folder[] = "/tmp/pz_e2e_XXXXXX";
    if (mkdtemp(folder)) {
        folder_ = folder;
    } else {
        error_ = "cannot make a program folder";
    }
}

E2eStack::~E2eStack() {
    // The program first, so that it never sees its game vanish under it, then the game.
    program_.reset();
    game_process_.reset();
    if (!folder_.empty()) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

WindowHandle E2eStack::FindWindow(const std::function<bool(const std::string&)>& match) {
    for (WindowHandle w : desktop_->TopLevelWindows()) {
        if (match(desktop_->Title(w))) return w;
    }
    return 0;
}

std::string E2eStack::Xdotool(const std::string& arguments) {
    return test::CommandOutput("DISPLAY=" + Display() + " xdotool " + arguments + " 2>/dev/null");
}

bool E2eStack::StartGame(const std::string& query, const std::vector<std::string>& launcher, Point at) {
    if (!Ok()) return false;
    std::vector<std::string> command{SOURCE_DIR + "/scripts/practice"};
    command.insert(command.end(), launcher.begin(), launcher.end());
    command.insert(command.end(), {"--log", folder_ + "/game.log"});
    command.push_back(query);
    game_process_ = std::make_unique<test::ChildProcess>(command, test::RunOptions{.env = {"DISPLAY=" + Display()}});
    game_ = 0;
    Eventually(
        [&] {
            game_ = FindWindow([](const std::string& t) { return StartsWith(t, "Practice |"); });
            return game_ != 0 || game_process_->Exited();
        },
        40s);
    if (!game_) {
        error_ = "the practice game did not open a window (is the browser installed?)";
        return false;
    }
    Xdotool("windowmove " + std::to_string(game_) + " " + std::to_string(at.x) + " " + std::to_string(at.y));
    return true;
}

bool E2eStack::Maximise(WindowHandle w) {
    // Add both states, as a user's action (2) does.
    if (!AskWindowManager(w, "_NET_WM_STATE",
                          {1, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", 2})) {
        return false;
    }
    return Eventually(
        [&] {
            Rect r;
            return desktop_->WindowRect(w, r) && r.Width() >= desktop_->ScreenWidth() - 2;
        },
        10s);
}

bool E2eStack::AskWindowManager(WindowHandle w, const char* message, const std::vector<MessageWord>& words) {
    ::Display* d = XOpenDisplay(Display().c_str());
    if (!d) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window(w);
    e.xclient.message_type = XInternAtom(d, message, False);
    e.xclient.format = 32;
    for (std::size_t i = 0; i < words.size() && i < 5; ++i) {
        e.xclient.data.l[i] = words[i].atom ? long(XInternAtom(d, words[i].atom, False)) : words[i].value;
    }
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(d, False);
    XCloseDisplay(d);
    return true;
}

bool E2eStack::CloseGame() {
    // As from a pager or a user's action (2).
    if (!game_ || !AskWindowManager(game_, "_NET_CLOSE_WINDOW", {CurrentTime, 2})) return false;
    const WindowHandle closed = game_;
    const bool gone = Eventually([&] { return !desktop_->IsWindow(closed); }, 10s);
    if (gone) game_ = 0;
    return gone;
}

void E2eStack::StopGame() {
    game_process_.reset();
    game_ = 0;
}

bool E2eStack::KillBrowser() {
    if (!game_) return false;
    // The browser's own process, from the window; the launcher script then ends by itself.
    const pid_t browser = std::atoi(Xdotool("getwindowpid " + std::to_string(game_)).c_str());
    if (browser <= 0 || kill(browser, SIGKILL) != 0) return false;
    const WindowHandle killed = game_;
    const bool gone = Eventually([&] { return !desktop_->IsWindow(killed); }, 10s);
    if (gone) game_ = 0;
    return gone;
}

std::string E2eStack::Title() { return game_ ? desktop_->Title(game_) : std::string(); }

int E2eStack::Number(const std::string& key) {
    const std::string value = Field(key);
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::atoi(value.c_str());
}

bool E2eStack::WaitForNumber(const std::string& key, int atLeast, std::chrono::milliseconds timeout) {
    return Eventually([&] { return Number(key) >= atLeast; }, timeout);
}

std::string E2eStack::FullBoard(std::chrono::milliseconds timeout) {
    std::string board;
    Eventually(
        [&] {
            board = Field("board");
            return board.size() == 56 && board.find('.') == std::string::npos;
        },
        timeout);
    return board.size() == 56 && board.find('.') == std::string::npos ? board : std::string();
}

bool E2eStack::StartProgram(const std::string& ini, bool besideTheGame) {
    if (!Ok()) return false;
    std::error_code failed;
    // The program finds its files beside its own executable, so it runs from a copy.
    const auto overwrite = fs::copy_options::overwrite_existing;
    fs::copy_file(BIN_DIR + "/plinket", folder_ + "/plinket", overwrite, failed);
    if (!failed) fs::copy_file(BIN_DIR + "/dictionary.dat", folder_ + "/dictionary.dat", overwrite, failed);
    if (failed) {
        error_ = "cannot copy plinket and dictionary.dat from " + BIN_DIR + ": " + failed.message();
        return false;
    }
    if (!ini.empty()) WriteFile("Mobrix.ini", ini);
    // A copy started again finds its place kept from the last run and moves there itself.
    const bool again = program_ != nullptr;
    program_.reset();
    programWindow_ = 0;
    program_ = std::make_unique<test::ChildProcess>(
        std::vector<std::string>{folder_ + "/plinket"},
        test::RunOptions{.env = {"DISPLAY=" + Display()}, .workDir = folder_, .outputFile = folder_ + "/output.txt"});
    Eventually(
        [&] {
            programWindow_ = FindWindow([](const std::string& t) { return t == PROGRAM_CAPTION; });
            return programWindow_ != 0 || program_->Exited();
        },
        20s);
    if (!programWindow_) {
        error_ = "plinket did not open its window; its output:\n" + ProgramOutput();
        return false;
    }
    if (!besideTheGame) return true;
    if (!again) {
        Xdotool("windowmove " + std::to_string(programWindow_) + " " + std::to_string(PROGRAM_X) + " " +
                std::to_string(TOP));
        return true;
    }
    // Started again, it places its window itself a moment after it shows (where it was left):
    // only a move after that one stays.
    std::this_thread::sleep_for(800ms);
    const bool placed = Eventually(
        [&] {
            Xdotool("windowmove " + std::to_string(programWindow_) + " " + std::to_string(PROGRAM_X) + " " +
                    std::to_string(TOP));
            std::this_thread::sleep_for(100ms);
            Rect r;
            return desktop_->WindowRect(programWindow_, r) && std::abs(r.left - PROGRAM_X) <= 2;
        },
        5s);
    if (!placed) error_ = "plinket's window could not be put beside the game";
    return placed;
}

bool E2eStack::ProgramRunning() { return program_ && !program_->Exited(); }

std::string E2eStack::WriteFile(const std::string& name, const std::string& text) {
    const std::string path = folder_ + "/" + name;
    std::ofstream(path) << text;
    return path;
}

std::string E2eStack::ReadFolderFile(const std::string& name) const {
    return folder_.empty() ? std::string() : ReadFile(folder_ + "/" + name);
}

std::string E2eStack::ProgramOutput() const { return ReadFolderFile("output.txt"); }

// The browser's log holds much else; the page's own lines are its console messages.
std::string E2eStack::PageLog() const {
    std::istringstream log(ReadFolderFile("game.log"));
    std::string lines;
    for (std::string line; std::getline(log, line);) {
        const std::size_t at = line.find("\"pz ");
        if (at == std::string::npos) continue;
        const std::size_t end = line.find('"', at + 1);
        lines += line.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1) + "\n";
    }
    return lines;
}

Point E2eStack::ProgramPoint(int clientX, int clientY) {
    int menu = 0;
    if (::Display* d = XOpenDisplay(Display().c_str())) {
        // The window holds the menu bar above the dialog's client area.
        XWindowAttributes a{};
        if (XGetWindowAttributes(d, Window(programWindow_), &a)) menu = a.height - CLIENT_HEIGHT;
        XCloseDisplay(d);
    }
    if (menu < 0 || menu > 60) menu = 0;
    const Point origin = WindowPoint(programWindow_, 0, 0);
    return origin.x < 0 ? origin : Point{origin.x + clientX, origin.y + menu + clientY};
}

Point E2eStack::WindowPoint(WindowHandle w, int x, int y) {
    Point p{-1, -1};
    ::Display* d = XOpenDisplay(Display().c_str());
    if (!d) return p;
    int rootX = 0, rootY = 0;
    Window child = 0;
    if (XTranslateCoordinates(d, Window(w), DefaultRootWindow(d), x, y, &rootX, &rootY, &child)) p = {rootX, rootY};
    XCloseDisplay(d);
    return p;
}

void E2eStack::StallServer(std::chrono::milliseconds span) {
    const pid_t server = x_.ServerPid();
    if (server <= 0) return;
    kill(server, SIGSTOP);
    std::this_thread::sleep_for(span);
    kill(server, SIGCONT);
}

Rect E2eStack::ClientRect(WindowHandle w) {
    Rect r;
    ::Display* d = XOpenDisplay(Display().c_str());
    if (!d) return r;
    XWindowAttributes a{};
    const Point origin = WindowPoint(w, 0, 0);
    if (origin.x != -1 && XGetWindowAttributes(d, Window(w), &a)) r = {origin.x, origin.y, origin.x + a.width, origin.y + a.height};
    XCloseDisplay(d);
    return r;
}

void E2eStack::ClickAt(Point screen) {
    lastClick_ = screen;
    Xdotool("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " click 1");
}

void E2eStack::ClickButton(const Button& button) {
    ClickAt(ProgramPoint(button.x + button.width / 2, button.y + button.height / 2));
}

void E2eStack::Activate(WindowHandle w) { Xdotool("windowactivate --sync " + std::to_string(w)); }

bool E2eStack::AnyButtonHeld() {
    return desktop_->IsAsyncKeyDown(uint16_t(VirtualKey::LeftButton)) ||
           desktop_->IsAsyncKeyDown(uint16_t(VirtualKey::RightButton)) ||
           desktop_->IsAsyncKeyDown(uint16_t(VirtualKey::MiddleButton));
}

Bitmap E2eStack::Shot(WindowHandle w) {
    Rect r;
    Bitmap shot;
    if (!desktop_->WindowRect(w, r) || !desktop_->CaptureScreen({r.left, r.top, r.right - 1, r.bottom - 1}, shot)) return {};
    return shot;
}

}  // namespace pz::e2e
