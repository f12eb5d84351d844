// The program on a real X server: its window is the top-level window the game discovery
// skips, it goes to the tray and back where there is a tray, and it ends when the X server
// goes away or when there is no X11 display at all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/base_template_dlg.h"
#include "platform/x11/x11_desktop.h"
#include "tests/support/test_xserver.h"
#include "tests/support/x_test_client.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* CAPTION = "Plinket Zubbit 4.1 - Pogo version";

bool WaitFor(const std::function<bool()>& done, int ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < deadline) {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
        if (done()) return true;
        QThread::msleep(20);
    }
    return done();
}

// One server and one QApplication for the in-process tests: Qt keeps its first display.
struct QtOnX {
    pz::test::TestXServer server;
    std::unique_ptr<QApplication> app;
    QtOnX() {
        if (!server.Ok()) return;
        setenv("DISPLAY", server.Display().c_str(), 1);
        qputenv("QT_QPA_PLATFORM", "xcb");
        static int argc = 1;
        static char name[] = "plinket_x11_test";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
    }
};

QtOnX& Shared() {
    static QtOnX qt;
    return qt;
}

// The environment of this process with the named variables removed and extra added.
std::vector<std::string> Environment(std::initializer_list<const char*> drop,
                                     std::initializer_list<std::string> extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const bool dropped = std::any_of(drop.begin(), drop.end(), [e](const char* name) {
            return std::strncmp(*e, name, std::strlen(name)) == 0 && (*e)[std::strlen(name)] == '=';
        });
        if (!dropped) env.emplace_back(*e);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Starts program with that environment, its standard error into errPath.
pid_t Spawn(const std::string& program, std::vector<std::string> env, const std::string& errPath) {
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    close(err);
    close(devNull);
    return pid;
}

// The child's exit status, or -1 when it still runs at the deadline (it is then killed).
int WaitExit(pid_t pid, int ms) {
    int status = 0;
    const bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, ms);
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct WindowOnX {
    QTemporaryDir dir;
    std::unique_ptr<pz::Desktop> desktop;
    std::unique_ptr<pz::CConfig> config;
    std::unique_ptr<pz::CBaseTemplateDlg> window;

    explicit WindowOnX(const std::string& ini = {}) {
        desktop = pz::OpenX11Desktop(Shared().server.Display());
        std::ofstream(dir.filePath("Mobrix.ini").toStdString())
            << "[GENERAL]\r\nDictionary:=" << dir.filePath("words.dat").toStdString() << "\r\n" << ini;
        config = std::make_unique<pz::CConfig>(dir.filePath("Mobrix.ini").toStdString());
        window = std::make_unique<pz::CBaseTemplateDlg>(*desktop, *config);
        window->SetOpenExternally(false);
    }
    bool Listed() {
        const auto list = desktop->TopLevelWindows();
        return std::find(list.begin(), list.end(), window->Shared().mainWindow) != list.end();
    }
};

}  // namespace

TEST(PlinketOnX, MainWindowIsTheTopLevelWindowTheDiscoverySkips) {
    ASSERT_TRUE(Shared().app) << Shared().server.Error();
    WindowOnX w;
    w.window->show();
    ASSERT_TRUE(WaitFor([&] { return w.Listed(); }, 5000));
    EXPECT_EQ(w.desktop->Title(w.window->Shared().mainWindow), CAPTION);
    EXPECT_TRUE(WaitFor([&] { return w.desktop->IsNormalTopLevel(w.window->Shared().mainWindow); }, 3000));
}

TEST(PlinketOnX, HiddenInTheTrayAndRestored) {
    ASSERT_TRUE(Shared().app) << Shared().server.Error();
    const std::string trayer = "/usr/bin/trayer";
    if (access(trayer.c_str(), X_OK) != 0) GTEST_SKIP() << "no tray host (scripts/setup installs trayer)";
    QTemporaryDir logs;
    const pid_t tray = Spawn(trayer, Environment({"DISPLAY"}, {"DISPLAY=" + Shared().server.Display()}),
                             logs.filePath("trayer.err").toStdString());
    ASSERT_TRUE(WaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 5000));
    {
        WindowOnX w("MinimizeToTray:=1\r\n");
        w.window->show();
        ASSERT_TRUE(WaitFor([&] { return w.Listed(); }, 5000));
        w.window->showMinimized();
        EXPECT_TRUE(WaitFor([&] { return !w.window->isVisible(); }, 3000));
        EXPECT_TRUE(w.window->TrayIcon().isVisible());
        w.window->Command(pz::ID_RESTORE)->trigger();
        EXPECT_TRUE(w.window->isVisible());
        EXPECT_FALSE(w.window->TrayIcon().isVisible());
        EXPECT_TRUE(WaitFor([&] { return w.Listed(); }, 5000));
    }
    {
        WindowOnX w("MinimizeToTray:=0\r\n");  // the tray is there but not wanted
        w.window->show();
        ASSERT_TRUE(WaitFor([&] { return w.Listed(); }, 5000));
        w.window->showMinimized();
        WaitFor([] { return false; }, 500);
        EXPECT_TRUE(w.window->isVisible());
        EXPECT_FALSE(w.window->TrayIcon().isVisible());
    }
    kill(tray, SIGTERM);
    waitpid(tray, nullptr, 0);
}

TEST(PlinketOnX, WithoutATrayMinimisingJustMinimises) {
    ASSERT_TRUE(Shared().app) << Shared().server.Error();
    if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "a tray host runs on this display";
    WindowOnX w("MinimizeToTray:=1\r\n");
    w.window->show();
    ASSERT_TRUE(WaitFor([&] { return w.Listed(); }, 5000));
    w.window->showMinimized();
    WaitFor([] { return false; }, 500);
    EXPECT_TRUE(w.window->isVisible());
    EXPECT_TRUE(w.window->isMinimized());
    EXPECT_FALSE(w.window->TrayIcon().isVisible());
}

TEST(PlinketOnX, EndsWhenTheXServerGoesAway) {
    pz::test::TestXServer server;
    ASSERT_TRUE(server.Ok()) << server.Error();
    QTemporaryDir logs;
    const std::string err = logs.filePath("plinket.err").toStdString();
    const pid_t pid = Spawn(PLINKET, Environment({"DISPLAY", "QT_QPA_PLATFORM"}, {"DISPLAY=" + server.Display()}), err);
    auto desktop = pz::OpenX11Desktop(server.Display());
    ASSERT_TRUE(desktop);
    const bool shown = WaitFor([&] {
        for (pz::WindowHandle w : desktop->TopLevelWindows())
            if (desktop->Title(w) == CAPTION) return true;
        return false;
    }, 10000);
    ASSERT_TRUE(shown) << ReadAll(err);
    desktop.reset();
    server.Stop();
    EXPECT_GE(WaitExit(pid, 10000), 0) << "still running after the X server went away";
}

// The program's window on that desktop, 0 until it shows.
pz::WindowHandle ProgramWindow(pz::Desktop& desktop) {
    for (pz::WindowHandle w : desktop.TopLevelWindows())
        if (desktop.Title(w) == CAPTION) return w;
    return 0;
}

// A second copy on the same folder and display says so and brings the first to the front;
// a signal then closes the first as its window's close would, and it ends by that signal.
TEST(PlinketOnX, SecondCopyBringsTheFirstToTheFrontAndASignalEndsIt) {
    pz::test::TestXServer server;
    ASSERT_TRUE(server.Ok()) << server.Error();
    QTemporaryDir logs;
    const std::string err = logs.filePath("first.err").toStdString(), err2 = logs.filePath("second.err").toStdString();
    const auto env = Environment({"DISPLAY", "QT_QPA_PLATFORM"}, {"DISPLAY=" + server.Display()});
    const pid_t first = Spawn(PLINKET, env, err);
    auto desktop = pz::OpenX11Desktop(server.Display());
    ASSERT_TRUE(desktop);
    ASSERT_TRUE(WaitFor([&] { return ProgramWindow(*desktop) != 0; }, 10000)) << ReadAll(err);
    const pz::WindowHandle window = ProgramWindow(*desktop);
    pz::test::XTestClient user(server.Display());
    user.Minimise(Window(window));
    ASSERT_TRUE(WaitFor([&] { return desktop->IsMinimised(window); }, 5000));

    EXPECT_EQ(WaitExit(Spawn(PLINKET, env, err2), 10000), 0);
    EXPECT_NE(ReadAll(err2).find("already running"), std::string::npos) << ReadAll(err2);
    EXPECT_TRUE(WaitFor([&] { return !desktop->IsMinimised(window); }, 5000)) << "still minimised";
    int copies = 0;
    for (pz::WindowHandle w : desktop->TopLevelWindows()) copies += desktop->Title(w) == CAPTION;
    EXPECT_EQ(copies, 1);

    kill(first, SIGTERM);
    EXPECT_EQ(WaitExit(first, 10000), 128 + SIGTERM) << ReadAll(err);
}

TEST(PlinketOnX, WaylandOnlySessionIsToldAtStart) {
    QTemporaryDir logs;
    const std::string err = logs.filePath("plinket.err").toStdString();
    const pid_t pid = Spawn(PLINKET, Environment({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                                 {"WAYLAND_DISPLAY=wayland-pz-test"}),
                            err);
    EXPECT_EQ(WaitExit(pid, 10000), 1);
    EXPECT_NE(ReadAll(err).find("Wayland"), std::string::npos) << ReadAll(err);
}
