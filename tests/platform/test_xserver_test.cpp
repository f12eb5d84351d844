// The test X server itself: every integration test stands on it.
#include "tests/support/test_xserver.h"

// gtest before Xlib: Xlib defines None and Bool as macros.
#include <gtest/gtest.h>
#include <X11/Xlib.h>

namespace pz::test {
namespace {

bool Reachable(const std::string& name) {
    ::Display* d = XOpenDisplay(name.c_str());
    if (d) XCloseDisplay(d);
    return d != nullptr;
}

TEST(TestXServer, ServesItsDisplayUntilStopped) {
    TestXServer x;
    ASSERT_TRUE(x.Ok()) << x.Error();
    EXPECT_TRUE(Reachable(x.Display()));
    x.Stop();
    EXPECT_FALSE(Reachable(x.Display()));
}

TEST(TestXServer, TwoServersGetDifferentDisplays) {
    TestXServer a(TestXServer::Options{.windowManager = false});
    TestXServer b(TestXServer::Options{.windowManager = false});
    ASSERT_TRUE(a.Ok() && b.Ok());
    EXPECT_NE(a.Display(), b.Display());
}

}  // namespace
}  // namespace pz::test
