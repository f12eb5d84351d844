#include "tests/support/test_xserver.h"

#include "tests/support/x_test_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace pz::test {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto START_TIMEOUT = std::chrono::seconds(15);

// Reads the display number Xvfb writes to -displayfd once it accepts connections.
bool ReadDisplayNumber(int fd, ChildProcess& server, std::string& number) {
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
        if (server.Exited()) return false;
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

bool WaitForWindowManager(const std::string& name, ChildProcess& wm) {
    ::Display* display = XOpenDisplay(name.c_str());
    if (!display) return false;
    bool up = false;
    auto deadline = Clock::now() + START_TIMEOUT;
    while (!up && Clock::now() < deadline) {
        // The manager is up once the root names its check window.
        up = !RootWindowList(display, "_NET_SUPPORTING_WM_CHECK").empty();
        if (!up) {
            if (wm.Exited()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (up) up = ManagesAWindow(display, deadline);
    XCloseDisplay(display);
    return up;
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
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                                 "-nolisten", "tcp", "-noreset"},
        RunOptions{.env = {"DISPLAY"}}, fds[1]);
    close(fds[1]);
    std::string number;
    bool ready = server_->Started() && ReadDisplayNumber(fds[0], *server_, number);
    close(fds[0]);
    if (!ready) {
        error_ = "Xvfb did not start (is the xvfb package installed?)";
        return false;
    }
    display_ = ":" + number;
    return true;
}

bool TestXServer::StartWindowManager() {
    windowManager_ = std::make_unique<ChildProcess>(std::vector<std::string>{"/usr/bin/openbox", "--sm-disable"},
                                                    RunOptions{.env = {"DISPLAY=" + display_}});
    if (!windowManager_->Started() || !WaitForWindowManager(display_, *windowManager_)) {
        error_ = "openbox did not start on " + display_;
        return false;
    }
    return true;
}

void TestXServer::StopWindowManager() { windowManager_.reset(); }

pid_t TestXServer::ServerPid() const { return server_ ? server_->Pid() : -1; }

void TestXServer::Stop() {
    windowManager_.reset();
    server_.reset();
}

}  // namespace pz::test
