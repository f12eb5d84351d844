// The X11 backend when things go wrong: vanished windows, missing or foreign-encoded texts,
// a capture off the screen, no window manager, and a server that goes away.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

#include "input/mouse_input.h"
#include "screen/window_services.h"
#include "tests/platform/x11_fixture.h"

namespace pz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(X11DesktopTest, AWindowThatVanishedAfterListingFailsSoftly) {
    Window keep = Make({});
    Window gone = Make({});
    ASSERT_THAT(desktop->TopLevelWindows(), ElementsAre(gone, keep));
    client->Destroy(gone);
    // Past the enumeration's short reuse of what it read.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    Rect r;
    EXPECT_FALSE(desktop->IsWindow(gone));
    EXPECT_FALSE(desktop->WindowRect(gone, r));
    EXPECT_EQ(desktop->Title(gone), "");
    EXPECT_EQ(desktop->ClassName(gone), "");
    EXPECT_TRUE(desktop->Children(gone).empty());
    EXPECT_FALSE(desktop->ResizeWindow(gone, 600, 500));
    EXPECT_FALSE(desktop->SetForegroundWindow(gone));
    EXPECT_EQ(CandidateExclusion(*desktop, gone), "gone");
    EXPECT_TRUE(desktop->IsWindow(keep));
}

TEST_F(X11DesktopTest, TitlesAndClassesAsClientsSetThem) {
    struct Case {
        const char* what;
        TestWindowPlan plan;
        std::string title, className;
    };
    const Case cases[] = {
        {"utf-8", {.utf8Title = "Caf\xC3\xA9 \xE2\x98\x95"}, "Caf\xC3\xA9 \xE2\x98\x95", "PlinketTest"},
        {"latin-1", {.utf8Title = "", .latin1Title = "Caf\xE9"}, "Caf\xC3\xA9", "PlinketTest"},
        {"no title, no class", {.instance = "", .wmClass = "", .utf8Title = ""}, "", ""},
        {"chromium app", {.instance = "game.html", .wmClass = "Chromium", .role = "pop-up"}, "Test window",
         "Chrome_WidgetWin_1"},
        {"firefox", {.instance = "Navigator", .wmClass = "firefox"}, "Test window", "MozillaWindowClass"},
    };
    for (const Case& c : cases) {
        Window w = Make(c.plan);
        EXPECT_EQ(desktop->Title(w), c.title) << c.what;
        EXPECT_EQ(desktop->ClassName(w), c.className) << c.what;
        client->Destroy(w);
    }
}

TEST_F(X11DesktopTest, OnlyNormalWindowsAndDialogsCanBeTheGame) {
    struct Case {
        const char* type;
        const char* reason;
    };
    for (Case c : {Case{"_NET_WM_WINDOW_TYPE_DOCK", "not a normal window"},
                   Case{"_NET_WM_WINDOW_TYPE_DESKTOP", "not a normal window"},
                   Case{"_NET_WM_WINDOW_TYPE_TOOLTIP", "not a normal window"},
                   Case{"_NET_WM_WINDOW_TYPE_NOTIFICATION", "not a normal window"},
                   Case{"_NET_WM_WINDOW_TYPE_NORMAL", ""}, Case{"_NET_WM_WINDOW_TYPE_DIALOG", ""}}) {
        Window w = Make({.windowType = c.type});
        EXPECT_EQ(CandidateExclusion(*desktop, w), c.reason) << c.type;
        client->Destroy(w);
    }
}

// A tabbed window's client area: a band of controls, the line that closes the toolbar, the
// page below it.
Bitmap TabbedWindowPicture(int width, int height, int toolbarHeight) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t colour = 0x181e2e;  // the page
            if (y < toolbarHeight - 1) colour = (x > 40 && x < 200 && y > 8 && y < toolbarHeight - 8) ? 0x303030 : 0xffffff;
            if (y == toolbarHeight - 1) colour = 0xe1e3e1;
            b.SetPixel(x, y, colour);
        }
    }
    return b;
}

TEST_F(X11DesktopTest, BrowserWindowsHaveAPageChildOverTheirPage) {
    Window app = Make({.x = 20, .instance = "game.html", .wmClass = "Chromium", .role = "pop-up"});
    Window tabbed = Make({.x = 680, .y = 100, .width = 580, .height = 400, .instance = "chromium",
                          .wmClass = "Chromium", .role = "browser", .picture = TabbedWindowPicture(580, 400, 80)});
    Window firefox = Make({.x = 680, .y = 560, .width = 580, .height = 400, .instance = "Navigator",
                           .wmClass = "firefox-esr", .role = "browser", .picture = TabbedWindowPicture(580, 400, 90)});
    Window blank = Make({.x = 20, .y = 620, .width = 600, .height = 380, .instance = "chromium",
                         .wmClass = "Chromium", .role = "browser"});
    struct Case {
        const char* what;
        Window window;
        const char* pageClass;
        int toolbar;  // rows of the client area above the page
    };
    for (Case c : {Case{"app window", app, "Chrome_RenderWidgetHostHWND", 0},
                   Case{"tabbed chromium", tabbed, "Chrome_RenderWidgetHostHWND", 80},
                   Case{"firefox", firefox, "MozillaWindowClass", 90}}) {
        SCOPED_TRACE(c.what);
        WindowHandle page = FindChildWindowByClass(*desktop, c.window, {c.pageClass}, {}, false);
        ASSERT_NE(page, 0u);
        Rect pageRect, clientRect = ClientRect(c.window);
        ASSERT_TRUE(desktop->WindowRect(page, pageRect));
        clientRect.top += c.toolbar;
        EXPECT_EQ(pageRect, clientRect);
        EXPECT_EQ(desktop->Parent(page), c.window);
        EXPECT_EQ(desktop->WindowFromPoint({pageRect.left + 5, pageRect.top + 5}), page);
    }
    // A tabbed window whose picture shows no toolbar has no stand-in.
    EXPECT_EQ(FindChildWindowByClass(*desktop, blank, {"Chrome_RenderWidgetHostHWND"}, {}, false), 0u);
}

// A click is placed from the window's position as the server has it: a window another
// program moved a moment after the backend last looked is clicked at its new place.
TEST_F(X11NoManagerTest, AWindowMovedJustNowIsClickedWhereItIsNow) {
    Window w = Make({.x = 100, .y = 100, .width = 300, .height = 200});
    Rect before;
    ASSERT_TRUE(desktop->WindowRect(w, before));
    XMoveWindow(client->Dpy(), w, 500, 400);
    client->Sync();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Point p{10, 10};
    WindowPointToScreen(*desktop, w, p);
    EXPECT_EQ(p, (Point{before.left + 400 + 10, before.top + 300 + 10}));
}

TEST_F(X11NoManagerTest, WindowsAreStillListedAndTheLimitIsSaid) {
    Window a = Make({.x = 0, .y = 0, .width = 500, .height = 450});
    Window b = Make({.x = 10, .y = 10, .width = 500, .height = 450});
    EXPECT_THAT(desktop->TopLevelWindows(), ElementsAre(b, a));
    Rect r;
    ASSERT_TRUE(desktop->WindowRect(a, r));
    EXPECT_EQ(r, (Rect{0, 0, 500, 450}));
    EXPECT_THAT(desktop->Limitations(), HasSubstr("No window manager"));
    ASSERT_TRUE(desktop->SetForegroundWindow(a));
    EXPECT_EQ(desktop->ForegroundWindow(), a);
}

TEST_F(X11NoManagerTest, CaptureOffTheScreenIsBlackThere) {
    Bitmap red(100, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) red.SetPixel(x, y, 0xFF0000);
    }
    Make({.x = 0, .y = 0, .width = 100, .height = 100, .picture = red});
    Bitmap out;
    ASSERT_TRUE(desktop->CaptureScreen({-10, -5, 9, 9}, out));
    ASSERT_EQ(out.Width(), 20);
    ASSERT_EQ(out.Height(), 15);
    EXPECT_EQ(out.Pixel(9, 14), 0u);
    EXPECT_EQ(out.Pixel(19, 4), 0u);
    EXPECT_EQ(out.Pixel(10, 5), 0xFF0000u);
    EXPECT_EQ(out.Pixel(19, 14), 0xFF0000u);
    // Wholly off the screen: the bitmap still comes, black, and the call says it failed.
    EXPECT_FALSE(desktop->CaptureScreen({-50, -50, -41, -41}, out));
    EXPECT_EQ(out.Width(), 10);
}

TEST_F(X11DesktopTest, AServerThatGoesAwayIsReportedWithoutHanging) {
    Window w = Make({});
    ASSERT_FALSE(desktop->ConnectionLost());
    client.reset();  // the helper client would end the process on the lost connection
    server.Stop();
    // Each call must come back; run them where a hang cannot stall the whole suite.
    auto calls = std::async(std::launch::async, [&] {
        Bitmap b;
        Rect r;
        desktop->SendInput(InputRecord{});
        return desktop->TopLevelWindows().empty() && !desktop->IsWindow(w) && !desktop->WindowRect(w, r) &&
               !desktop->CaptureScreen({0, 0, 9, 9}, b) && desktop->ForegroundWindow() == 0 &&
               !desktop->IsAsyncKeyDown(VirtualKey::LeftButton);
    });
    ASSERT_EQ(calls.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(calls.get());
    EXPECT_TRUE(desktop->ConnectionLost());
    EXPECT_THAT(desktop->Limitations(), HasSubstr("lost"));
}

}  // namespace
}  // namespace pz::test
