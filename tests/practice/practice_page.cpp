#include "tests/practice/practice_page.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "imaging/png_io.h"

extern char** environ;

namespace pz::test {

namespace {

const std::string SCRIPT = std::string(PZ_SOURCE_DIR) + "/tools/page_shot.sh";

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

Bitmap PracticeShot(const std::string& query) {
    char path[] = "/tmp/pz_practice_shot_XXXXXX.png";
    const int fd = mkstemps(path, 4);
    if (fd < 0) return {};
    close(fd);
    Bitmap shot;
    if (std::system((SCRIPT + " " + path + " " + Quoted(query)).c_str()) == 0) shot = ReadPng(path);
    std::remove(path);
    return shot;
}

std::string CommandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

std::string PracticeTitle(const std::string& query) {
    return CommandOutput(SCRIPT + " --title " + Quoted(query));
}

std::string TitleField(const std::string& title, const std::string& key) {
    const std::string marker = key + "=";
    const std::size_t at = title.find(marker);
    if (at == std::string::npos) return {};
    const std::size_t start = at + marker.size();
    return title.substr(start, title.find(' ', start) - start);
}

Launcher::Launcher(const std::string& display, const std::string& query) {
    const std::string script = std::string(PZ_SOURCE_DIR) + "/scripts/practice";
    std::vector<std::string> env = {"DISPLAY=" + display};
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.emplace_back(*e);
    }
    std::vector<char*> envp, argv = {const_cast<char*>(script.c_str()), const_cast<char*>(query.c_str()), nullptr};
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, script.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
}

Launcher::~Launcher() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::string Shell(const std::string& display, const std::string& command) {
    return CommandOutput("DISPLAY=" + display + " " + command + " 2>/dev/null");
}

std::string WaitForPracticeWindow(const std::string& display) {
    std::string window;
    for (int i = 0; i < 100 && window.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        window = Shell(display, "xdotool search --name '^Practice [|]' | head -1");
    }
    return window;
}

}  // namespace pz::test
