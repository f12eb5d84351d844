#include "tests/support/test_xserver.h"

#include "tests/support/x_test_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace pz::test {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto START_TIMEOUT = std::chrono::seconds(15);

// The environment of this process with DISPLAY replaced (or removed when display is empty).
std::vector<std::string> ChildEnvironment(const std::string& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "DISPLAY=", 8) != 0) env.emplace_back(*e);
    }
    if (!display.empty()) env.push_back("DISPLAY=" + display);
    return env;
}

std::vector<char*> CStrings(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// fork + execve with everything prepared beforehand: only async-signal-safe calls run in the
// child, since the test process may already have threads. keepFd stays open across exec.
pid_t Spawn(std::vector<std::string> args, std::vector<std::string> env, int keepFd = -1) {
    std::vector<char*> argv = CStrings(args);
    std::vector<char*> envp = CStrings(env);
    int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        // A crashed or killed test must not leave servers behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (devNull >= 0) close(devNull);
    return pid;
}

// Reads the display number Xvfb writes to -displayfd once it accepts connections.
bool ReadDisplayNumber(int fd, pid_t server, std::string& number) {
    auto deadline = Clock::now() + START_TIMEOUT;
    char buffer[32];
    std::size_t used = 0;
    while (Clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            ssize_t n = read(fd, buffer + used, sizeof buffer - 1 - used);
            if (n <= 0) return false;
            used += std::size_t(n);
            buffer[used] = '\0';
            if (std::strchr(buffer, '\n')) {
                number.assign(buffer, std::strcspn(buffer, "\n"));
                return !number.empty();
            }
        }
        if (waitpid(server, nullptr, WNOHANG) == server) return false;
    }
    return false;
}

bool Listed(::Display* display, Window w) {
    auto clients = RootWindowList(display, "_NET_CLIENT_LIST");
    return std::find(clients.begin(), clients.end(), w) != clients.end();
}

// Openbox announces itself before it is done starting; a window it lists as managed shows it
// is running. The probe must be forgotten again before we return: the next client reuses its
// id, and a manager still holding the old window would mistake the new one for it.
bool ManagesAWindow(::Display* display, std::chrono::steady_clock::time_point deadline) {
    Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(display, probe);
    Atom wake = XInternAtom(display, "_PZ_TEST_WAKE", False);
    bool managed = false;
    while (!managed && Clock::now() < deadline) {
        // Nudge the manager: a request it read before its event loop ran waits for the
        // next event on its connection.
        XChangeProperty(display, DefaultRootWindow(display), wake, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&wake), 1);
        XSync(display, False);
        managed = Listed(display, probe);
        if (!managed) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    bool forgotten = false;
    while (managed && !forgotten && Clock::now() < deadline) {
        forgotten = !Listed(display, probe);
        if (!forgotten) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return managed && forgotten;
}

bool WaitForWindowManager(const std::string& name, pid_t wm) {
    ::Display* display = XOpenDisplay(name.c_str());
    if (!display) return false;
    bool up = false;
    auto deadline = Clock::now() + START_TIMEOUT;
    while (!up && Clock::now() < deadline) {
        // The manager is up once the root names its check window.
        up = !RootWindowList(display, "_NET_SUPPORTING_WM_CHECK").empty();
        if (!up) {
            if (waitpid(wm, nullptr, WNOHANG) == wm) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (up) up = ManagesAWindow(display, deadline);
    XCloseDisplay(display);
    return up;
}

// SIGTERM, a short grace period, then SIGKILL; always reaps the child.
void StopProcess(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    auto deadline = Clock::now() + std::chrono::seconds(3);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid = -1;
}

}  // namespace

TestXServer::TestXServer() : TestXServer(Options{}) {}

TestXServer::TestXServer(const Options& options) {
    ok_ = StartServer(options) && (!options.windowManager || StartWindowManager());
    if (!ok_) Stop();
}

TestXServer::~TestXServer() { Stop(); }

bool TestXServer::StartServer(const Options& options) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error_ = "pipe failed";
        return false;
    }
    std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) +
                         "x" + std::to_string(options.depth);
    serverPid_ = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                        screen, "-nolisten", "tcp", "-noreset"},
                       ChildEnvironment(""), fds[1]);
    close(fds[1]);
    std::string number;
    bool ready = serverPid_ > 0 && ReadDisplayNumber(fds[0], serverPid_, number);
    close(fds[0]);
    if (!ready) {
        error_ = "Xvfb did not start (is the xvfb package installed?)";
        return false;
    }
    display_ = ":" + number;
    return true;
}

bool TestXServer::StartWindowManager() {
    wmPid_ = Spawn({"/usr/bin/openbox", "--sm-disable"}, ChildEnvironment(display_));
    if (wmPid_ <= 0 || !WaitForWindowManager(display_, wmPid_)) {
        error_ = "openbox did not start on " + display_;
        return false;
    }
    return true;
}

void TestXServer::StopWindowManager() { StopProcess(wmPid_); }

void TestXServer::Stop() {
    StopProcess(wmPid_);
    StopProcess(serverPid_);
}

}  // namespace pz::test
