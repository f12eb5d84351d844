#pragma once
// A private X server for integration tests: Xvfb on a free display, optionally with the
// openbox window manager on it. Both run for the lifetime of the object.
//
//     pz::test::TestXServer x;                // Xvfb 1280x1024x24 + openbox
//     ASSERT_TRUE(x.Ok()) << x.Error();
//     setenv("DISPLAY", x.Display().c_str(), 1);   // or pass it to a child's environment
//
// The constructor returns once the server accepts connections and, with a window manager,
// once the manager has announced itself (_NET_SUPPORTING_WM_CHECK). The destructor stops
// both processes and waits for them. If the test process dies, the kernel kills them too.
#include <memory>
#include <string>

#include "tests/support/child_process.h"

namespace pz::test {

class TestXServer {
public:
    struct Options {
        int width = 1280;
        int height = 1024;
        int depth = 24;
        bool windowManager = true;
    };

    TestXServer();
    explicit TestXServer(const Options& options);
    ~TestXServer();
    TestXServer(const TestXServer&) = delete;
    TestXServer& operator=(const TestXServer&) = delete;

    // True when the server (and the window manager, if asked for) is up.
    bool Ok() const { return ok_; }
    // What went wrong when Ok() is false.
    const std::string& Error() const { return error_; }
    // ":N", ready for XOpenDisplay or a DISPLAY variable.
    const std::string& Display() const { return display_; }
    // The server's process, to stall it (SIGSTOP, SIGCONT); -1 when it is not running.
    pid_t ServerPid() const;

    // Stops the window manager only; the server keeps running.
    void StopWindowManager();
    // Starts the window manager (again); true once it manages windows.
    bool StartWindowManager();
    // Stops both now (the destructor does it too). Clients see their connection die.
    void Stop();

private:
    bool StartServer(const Options& options);

    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::string display_;
    std::string error_;
    bool ok_ = false;
};

}  // namespace pz::test
