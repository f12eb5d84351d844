#pragma once
// A private X server, a second client that plays the user, and the backend under test.
#include <gtest/gtest.h>

#include <memory>

#include "platform/x11/x11_desktop.h"
#include "tests/support/x_test_client.h"
#include "tests/support/test_xserver.h"

namespace pz::test {

class X11DesktopTest : public ::testing::Test {
protected:
    explicit X11DesktopTest(bool windowManager = true)
        : server(TestXServer::Options{.windowManager = windowManager}) {}

    void SetUp() override {
        ASSERT_TRUE(server.Ok()) << server.Error();
        client = std::make_unique<XTestClient>(server.Display());
        ASSERT_NE(client->Dpy(), nullptr);
        std::string error;
        desktop = OpenX11Desktop(server.Display(), &error);
        ASSERT_TRUE(desktop) << error;
    }

    Window Make(TestWindowPlan plan) { return client->Create(plan); }

    // The window's client area in root coordinates, as the client itself sees it.
    Rect ClientRect(Window w) {
        Window child = 0;
        int x = 0, y = 0;
        XWindowAttributes a;
        XGetWindowAttributes(client->Dpy(), w, &a);
        XTranslateCoordinates(client->Dpy(), w, DefaultRootWindow(client->Dpy()), 0, 0, &x, &y, &child);
        return Rect{x, y, x + a.width, y + a.height};
    }

    TestXServer server;
    std::unique_ptr<XTestClient> client;
    std::unique_ptr<Desktop> desktop;
};

class X11NoManagerTest : public X11DesktopTest {
protected:
    X11NoManagerTest() : X11DesktopTest(false) {}
};

}  // namespace pz::test
