// The test X server itself: every integration test stands on it.
#include "tests/support/test_xserver.h"

// gtest before Xlib: Xlib defines None and Bool as macros.
#include <gtest/gtest.h>
#include <X11/Xlib.h>

namespace pz::test {
namespace {

TEST(TestXServer, ServesItsDisplayUntilStopped) {
    TestXServer x;
    ASSERT_TRUE(x.Ok()) << x.Error();
    ::Display* d = XOpenDisplay(x.Display().c_str());
    ASSERT_NE(d, nullptr);
    // Another test may take the display number at once, so watch this connection break
    // rather than try the number again.
    bool lost = false;
    XIOErrorHandler previous = XSetIOErrorHandler([](::Display*) { return 0; });
    XSetIOErrorExitHandler(d, [](::Display*, void* flag) { *static_cast<bool*>(flag) = true; }, &lost);
    x.Stop();
    XSync(d, False);
    EXPECT_TRUE(lost);
    // A dead connection still holds the client's memory until it is closed.
    XCloseDisplay(d);
    XSetIOErrorHandler(previous);
}

TEST(TestXServer, TwoServersGetDifferentDisplays) {
    TestXServer a(TestXServer::Options{.windowManager = false});
    TestXServer b(TestXServer::Options{.windowManager = false});
    ASSERT_TRUE(a.Ok() && b.Ok());
    EXPECT_NE(a.Display(), b.Display());
}

}  // namespace
}  // namespace pz::test
