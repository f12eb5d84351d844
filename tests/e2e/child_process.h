#pragma once
// A program the end-to-end tests start: its own environment, its output in a file, and
// stopped (SIGTERM, then SIGKILL after a grace period) when the object goes. If the test
// process dies, the kernel kills the child too.
#include <sys/types.h>

#include <string>
#include <vector>

namespace pz::e2e {

class ChildProcess {
public:
    // args[0] is the program's path. display replaces DISPLAY; dir is the working folder
    // (empty: this one); output, when given, receives standard output and error.
    ChildProcess(std::vector<std::string> args, const std::string& display, const std::string& dir = {},
                 const std::string& output = {});
    ~ChildProcess() { Stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Ok() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // The child has ended (and is reaped).
    bool Exited();
    // SIGTERM, up to three seconds' grace, then SIGKILL; always reaps.
    void Stop();

private:
    pid_t pid_ = -1;
    bool exited_ = false;
};

}  // namespace pz::e2e
