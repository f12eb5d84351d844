#pragma once
// The one runner of child processes for every test: programs run to their end with their
// output captured, programs kept running in the background, and test code run in a forked
// child (to survive a hang or to give up root).
//
//     RunResult r = RunProcess({PLINKET_CLI, "windows"}, {.env = {"DISPLAY=:5"}});
//     EXPECT_EQ(r.exitCode, 0) << r.err;
//
// Children are started with fork + execve, everything prepared beforehand, so only
// async-signal-safe calls run in the child even when the test has threads. A child dies
// with the test process.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pz::test {

struct RunOptions {
    // "NAME=value" entries that replace or extend this process's environment; "NAME" alone
    // removes the variable.
    std::vector<std::string> env;
    // A child still running after this long is killed and reported as timed out.
    int timeoutSeconds = 300;
    // The child's working folder; empty keeps this process's.
    std::string workDir{};
    // A kept-running child's standard output and error go here (appended); empty: /dev/null.
    std::string outputFile{};
};

struct RunResult {
    int exitCode = -1;  // -1 when the child did not exit normally
    bool timedOut = false;
    std::string out;
    std::string err;
};

// Runs argv[0] (a path, or a name looked up in PATH) with standard input from /dev/null.
RunResult RunProcess(const std::vector<std::string>& argv, const RunOptions& options = {});
// The same through /bin/sh -c.
RunResult RunShell(const std::string& command, const RunOptions& options = {});

// A program kept running in the background until Stop() or destruction: SIGTERM, a short
// grace period, then SIGKILL. Its standard streams go to /dev/null.
class ChildProcess {
public:
    // keepFd stays open in the child (e.g. Xvfb's -displayfd).
    ChildProcess(const std::vector<std::string>& argv, const RunOptions& options = {}, int keepFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // True once the child has ended (it is then reaped).
    bool Exited();
    void Stop();

private:
    pid_t pid_ = -1;
};

// Runs act in a forked child and returns what it returned; nothing when the child crashed,
// ran longer than timeoutSeconds (a hang) or could not start. With dropRoot, a child of a
// root test process first gives up root, so that read-only folders hold for it.
std::optional<bool> RunInChild(const std::function<bool()>& act, int timeoutSeconds = 60, bool dropRoot = false);

}  // namespace pz::test
