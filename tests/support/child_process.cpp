#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace pz::test {

namespace {

using Clock = std::chrono::steady_clock;

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// This process's environment with the options' entries applied.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& c : changes) replaced = replaced || NameOf(c) == NameOf(entry);
        if (!replaced) env.push_back(entry);
    }
    for (const std::string& c : changes)
        if (c.find('=') != std::string::npos) env.push_back(c);
    return env;
}

std::vector<char*> CStrings(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// A program name without a slash is looked up in PATH before the fork.
std::string Resolve(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return program;
}

// Where the child's standard streams go: its own pipes, or /dev/null for -1.
struct Streams {
    int in = -1, out = -1, err = -1, keep = -1;
};

pid_t Spawn(std::vector<std::string> argv, const RunOptions& options, const Streams& streams) {
    if (argv.empty()) return -1;
    argv[0] = Resolve(argv[0]);
    std::vector<std::string> env = ChildEnvironment(options.env);
    std::vector<char*> args = CStrings(argv);
    std::vector<char*> envp = CStrings(env);
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const char* workDir = options.workDir.empty() ? nullptr : options.workDir.c_str();
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A crashed or killed test must leave nothing behind.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
        ::dup2(streams.in >= 0 ? streams.in : devNull, STDIN_FILENO);
        ::dup2(streams.out >= 0 ? streams.out : devNull, STDOUT_FILENO);
        ::dup2(streams.err >= 0 ? streams.err : devNull, STDERR_FILENO);
        if (streams.keep >= 0) ::fcntl(streams.keep, F_SETFD, 0);
        if (workDir && ::chdir(workDir) != 0) ::_exit(127);
        ::execve(args[0], args.data(), envp.data());
        ::_exit(127);
    }
    if (devNull >= 0) ::close(devNull);
    return pid;
}

// Reads both pipes until both close or the deadline passes.
bool Drain(int out, int err, RunResult& result, Clock::time_point deadline) {
    pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        if (::poll(fds, 2, static_cast<int>(std::min<long long>(left, 1000))) < 0 && errno != EINTR) return false;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
    }
    return true;
}

// Waits for the child until the deadline, then kills it. The exit code, or -1.
int Reap(pid_t pid, Clock::time_point deadline, bool& timedOut) {
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) return -1;
        if (Clock::now() > deadline) {
            timedOut = true;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

RunResult RunProcess(const std::vector<std::string>& argv, const RunOptions& options) {
    RunResult result;
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return result;
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return result;
    }
    const pid_t pid = Spawn(argv, options, Streams{-1, out[1], err[1]});
    ::close(out[1]);
    ::close(err[1]);
    const auto deadline = Clock::now() + std::chrono::seconds(options.timeoutSeconds);
    if (pid > 0) {
        Drain(out[0], err[0], result, deadline);
        result.exitCode = Reap(pid, deadline, result.timedOut);
    }
    ::close(out[0]);
    ::close(err[0]);
    return result;
}

RunResult RunShell(const std::string& command, const RunOptions& options) {
    return RunProcess({"/bin/sh", "-c", command}, options);
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const RunOptions& options, int keepFd) {
    const int output = options.outputFile.empty()
                           ? -1
                           : ::open(options.outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    pid_ = Spawn(argv, options, Streams{-1, output, output, keepFd});
    if (output >= 0) ::close(output);
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Exited() {
    if (pid_ <= 0) return true;
    if (::waitpid(pid_, nullptr, WNOHANG) != pid_) return false;
    pid_ = -1;
    return true;
}

void ChildProcess::Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    bool killed = false;
    Reap(pid_, Clock::now() + std::chrono::seconds(3), killed);
    pid_ = -1;
}

std::optional<bool> RunInChild(const std::function<bool()>& act, int timeoutSeconds, bool dropRoot) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (dropRoot && ::geteuid() == 0) {
            constexpr uid_t NOBODY = 65534;
            if (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(2);
        }
        ::_exit(act() ? 1 : 0);
    }
    if (child < 0) return std::nullopt;
    bool timedOut = false;
    const int code = Reap(child, Clock::now() + std::chrono::seconds(timeoutSeconds), timedOut);
    if (code != 0 && code != 1) return std::nullopt;
    return code == 1;
}

}  // namespace pz::test
