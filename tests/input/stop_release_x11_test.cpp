// A process stopped or crashing in the middle of a click leaves no button held and the
// pointer where the user had it: the X server keeps a faked button down after its client goes.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/geometry.h"
#include "tests/support/child_process.h"
#include "tests/support/test_xserver.h"
#include "tests/support/x_test_client.h"
// After gtest and the test client: Xlib defines None and Bool as macros.
#include <X11/extensions/XTest.h>

namespace pz::test {
namespace {

using namespace std::chrono_literals;

const Point HOME{123, 77};

struct PointerState {
    bool leftDown = false;
    Point at;
};

PointerState ReadPointer(::Display* dpy) {
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &child, &rx, &ry, &wx, &wy, &mask);
    return {(mask & Button1Mask) != 0, Point{rx, ry}};
}

struct StopCase {
    const char* name;
    std::vector<int> signals;  // sent one after the other while the button is down
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class StopReleaseTest : public ::testing::TestWithParam<StopCase> {
protected:
    static void SetUpTestSuite() { server = new TestXServer(TestXServer::Options{.windowManager = false}); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(server->Ok()) << server->Error();
        client = std::make_unique<XTestClient>(server->Display());
        ASSERT_NE(client->Dpy(), nullptr);
        // A case that failed must not leave the next one a button already down.
        XTestFakeButtonEvent(client->Dpy(), 1, False, CurrentTime);
        XWarpPointer(client->Dpy(), 0, DefaultRootWindow(client->Dpy()), 0, 0, 0, 0, HOME.x, HOME.y);
        client->Sync();
    }

    static TestXServer* server;
    std::unique_ptr<XTestClient> client;
};

TestXServer* StopReleaseTest::server = nullptr;

TEST_P(StopReleaseTest, LeavesNoButtonHeldAndThePointerBack) {
    ChildProcess holder({HOLD_BUTTON}, {.env = {"DISPLAY=" + server->Display()}});
    ASSERT_TRUE(holder.Started());
    ASSERT_TRUE(WaitUntil([&] { return ReadPointer(client->Dpy()).leftDown; }, 5s)) << "the child never pressed";
    for (int sig : GetParam().signals) {
        kill(holder.Pid(), sig);
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(WaitUntil([&] { return holder.Exited(); }, 5s)) << "the child did not end";
    const PointerState after = ReadPointer(client->Dpy());
    EXPECT_FALSE(after.leftDown);
    EXPECT_EQ(after.at, HOME);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopReleaseTest,
                         ::testing::Values(StopCase{"Interrupt", {SIGINT}}, StopCase{"Terminate", {SIGTERM}},
                                           StopCase{"HangUp", {SIGHUP}},
                                           StopCase{"InterruptTwice", {SIGINT, SIGINT}},
                                           StopCase{"Segfault", {SIGSEGV}}, StopCase{"Abort", {SIGABRT}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pz::test
