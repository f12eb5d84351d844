// The X11 backend against a real server: Xvfb with openbox, windows made by a second client.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "input/mouse_input.h"
#include "screen/window_services.h"
#include "tests/platform/x11_fixture.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace pz::test {
namespace {

using ::testing::ElementsAre;

TEST_F(X11DesktopTest, ListsClientsTopFirstWithFramedOuterRectangles) {
    Window bottom = Make({.x = 50, .y = 60, .width = 500, .height = 420});
    Window top = Make({.x = 300, .y = 200, .width = 600, .height = 450});
    EXPECT_THAT(desktop->TopLevelWindows(), ElementsAre(top, bottom));

    // The outer rectangle is the manager's frame, title bar included.
    Window frame = client->Frame(top);
    ASSERT_NE(frame, top);
    XWindowAttributes f;
    XGetWindowAttributes(client->Dpy(), frame, &f);
    Rect outer;
    ASSERT_TRUE(desktop->WindowRect(top, outer));
    EXPECT_EQ(outer, (Rect{f.x, f.y, f.x + f.width + 2 * f.border_width, f.y + f.height + 2 * f.border_width}));
    Rect inner = ClientRect(top);
    EXPECT_GT(inner.top, outer.top);
    EXPECT_EQ(desktop->Parent(top), 0u);
    EXPECT_TRUE(desktop->IsNormalTopLevel(top));
}

TEST_F(X11DesktopTest, ChangesMadeByTheOwnerShowThroughWhatTheBackendRemembers) {
    Window w = Make({.x = 100, .y = 100});
    ASSERT_THAT(desktop->TopLevelWindows(), ElementsAre(w));
    Rect before;
    ASSERT_TRUE(desktop->WindowRect(w, before));
    ASSERT_EQ(desktop->Title(w), "Test window");

    ::Display* d = client->Dpy();
    std::string title = "Renamed";
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
    XMoveWindow(d, w, 300, 250);  // a request the manager carries out on the frame
    client->Sync();
    EXPECT_TRUE(WaitUntil([&] { return desktop->Title(w) == "Renamed"; }));
    Rect after;
    EXPECT_TRUE(WaitUntil([&] { return desktop->WindowRect(w, after) && after.left == 300 && after.top == 250; }))
        << after.left << "," << after.top;
    EXPECT_EQ(after.Width(), before.Width());
}

TEST_F(X11DesktopTest, MinimisedAndSmallWindowsAreNotCandidates) {
    Window big = Make({.width = 640, .height = 480});
    Window small = Make({.width = 300, .height = 200});
    Window minimised = Make({.width = 640, .height = 480});
    client->Minimise(minimised);
    ASSERT_TRUE(WaitUntil([&] { return desktop->IsMinimised(minimised); }));
    EXPECT_TRUE(desktop->IsVisible(minimised));
    EXPECT_EQ(CandidateExclusion(*desktop, minimised), "minimised");
    EXPECT_EQ(CandidateExclusion(*desktop, small), "too small");
    std::vector<WindowHandle> candidates;
    ListCandidateWindows(*desktop, candidates);
    Rect bigRect;
    desktop->WindowRect(big, bigRect);
    EXPECT_THAT(candidates, ElementsAre(big)) << CandidateExclusion(*desktop, big) << " " << bigRect.left << "," << bigRect.top << "," << bigRect.right << "," << bigRect.bottom;
}

TEST_F(X11DesktopTest, CaptureEqualsThePaintedPixels) {
    Bitmap picture = PatternPicture(200, 150);
    Window w = Make({.x = 400, .y = 300, .width = 200, .height = 150, .picture = picture});
    Rect inner = ClientRect(w);
    Bitmap captured;
    ASSERT_TRUE(desktop->CaptureScreen(Rect{inner.left, inner.top, inner.right - 1, inner.bottom - 1}, captured));
    EXPECT_TRUE(captured == picture);
}

TEST_F(X11DesktopTest, ClickArrivesAtTheWindowPointAndThePointerGoesBack) {
    Window w = Make({.events = ButtonPressMask | ButtonReleaseMask});
    Rect outer, inner = ClientRect(w);
    ASSERT_TRUE(desktop->WindowRect(w, outer));
    RandomSource random{1};
    for (bool swapped : {false, true}) {
        client->SetButtonsSwapped(swapped);
        ASSERT_EQ(desktop->ButtonsSwapped(), swapped);
        MoveCursorTo(*desktop, 7, 9);
        ASSERT_TRUE(ClickAt(*desktop, random, w, 50, 60, MOUSE_LEFT, true, 10, 0, 8));
        XEvent press, release;
        ASSERT_TRUE(client->NextEvent(w, ButtonPress, press)) << "swapped " << swapped;
        ASSERT_TRUE(client->NextEvent(w, ButtonRelease, release));
        // The logical left button, whatever the swap.
        EXPECT_EQ(press.xbutton.button, 1u);
        EXPECT_EQ(press.xbutton.x, outer.left + 50 - inner.left);
        EXPECT_EQ(press.xbutton.y, outer.top + 60 - inner.top);
        EXPECT_EQ(desktop->CursorPos(), (Point{7, 9}));
    }
}

TEST_F(X11DesktopTest, PrimaryButtonHeldByTheUserIsSeen) {
    for (bool swapped : {false, true}) {
        client->SetButtonsSwapped(swapped);
        // The user's physical button that acts as the logical left one.
        unsigned physical = swapped ? 3 : 1;
        XTestFakeButtonEvent(client->Dpy(), physical, True, CurrentTime);
        client->Sync();
        EXPECT_TRUE(IsPrimaryButtonDown(*desktop)) << "swapped " << swapped;
        XTestFakeButtonEvent(client->Dpy(), physical, False, CurrentTime);
        client->Sync();
        EXPECT_FALSE(IsPrimaryButtonDown(*desktop));
    }
}

TEST_F(X11DesktopTest, ForegroundCanBeSetAndRead) {
    Window a = Make({.x = 10, .y = 10});
    Window b = Make({.x = 200, .y = 200});
    ASSERT_TRUE(desktop->SetForegroundWindow(a));
    EXPECT_TRUE(WaitUntil([&] { return desktop->ForegroundWindow() == a; }));
    EXPECT_TRUE(WaitUntil([&] { return desktop->TopLevelWindows().front() == a; }));
    ASSERT_TRUE(desktop->SetForegroundWindow(b));
    EXPECT_TRUE(WaitUntil([&] { return desktop->ForegroundWindow() == b; }));
}

TEST_F(X11DesktopTest, WindowUnderAPointIsTheDeepestAndTheFrameBelongsToItsWindow) {
    Window w = Make({.x = 100, .y = 100, .width = 600, .height = 500});
    Window child = XCreateSimpleWindow(client->Dpy(), w, 10, 10, 50, 50, 0, 0, 0);
    XMapWindow(client->Dpy(), child);
    client->Sync();
    Rect outer, inner = ClientRect(w);
    ASSERT_TRUE(desktop->WindowRect(w, outer));
    EXPECT_EQ(desktop->WindowFromPoint({inner.left + 20, inner.top + 20}), child);
    EXPECT_EQ(desktop->WindowFromPoint({inner.left + 200, inner.top + 200}), w);
    EXPECT_EQ(desktop->WindowFromPoint({outer.left + 100, outer.top + 2}), w);  // title bar
    EXPECT_EQ(desktop->WindowFromPoint({1200, 1000}), desktop->DesktopWindow());
    EXPECT_EQ(desktop->Parent(child), w);
    EXPECT_THAT(desktop->Children(w), ElementsAre(child));
}

TEST_F(X11DesktopTest, ResizingAnotherClientsWindowKeepsPositionAndOrder) {
    Window lower = Make({.x = 20, .y = 30, .width = 500, .height = 450});
    Window upper = Make({.x = 600, .y = 30, .width = 500, .height = 450});
    Rect before;
    ASSERT_TRUE(desktop->WindowRect(lower, before));
    ASSERT_TRUE(desktop->ResizeWindow(lower, 700, 520));
    Rect after;
    EXPECT_TRUE(WaitUntil([&] {
        desktop->WindowRect(lower, after);
        return after.Width() == 700 && after.Height() == 520;
    })) << after.Width() << "x" << after.Height();
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_THAT(desktop->TopLevelWindows(), ElementsAre(upper, lower));
}

TEST_F(X11DesktopTest, ZoomResetArrivesAsControlZeroEvenWithShiftHeld) {
    Window w = Make({.events = KeyPressMask | KeyReleaseMask});
    ASSERT_TRUE(desktop->SetForegroundWindow(w));
    ASSERT_TRUE(WaitUntil([&] {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(client->Dpy(), &focus, &revert);
        return focus == w;
    }));
    ::Display* d = client->Dpy();
    unsigned shift = XKeysymToKeycode(d, XK_Shift_L);
    XTestFakeKeyEvent(d, shift, True, CurrentTime);  // the user holds Shift
    client->Sync();
    XEvent e;
    ASSERT_TRUE(client->NextEvent(w, KeyPress, e));  // the user's own Shift

    SendZoomResetKeys(*desktop);
    ASSERT_TRUE(client->NextEvent(w, KeyPress, e));
    EXPECT_EQ(XLookupKeysym(&e.xkey, 0), XK_Control_L);
    ASSERT_TRUE(client->NextEvent(w, KeyPress, e));
    EXPECT_EQ(XLookupKeysym(&e.xkey, 0), XK_0);
    EXPECT_EQ(e.xkey.state & (ControlMask | ShiftMask), unsigned(ControlMask));
    char keys[32];
    XQueryKeymap(d, keys);
    EXPECT_TRUE(keys[shift / 8] & (1 << (shift % 8))) << "the user's Shift is given back";
    XTestFakeKeyEvent(d, shift, False, CurrentTime);
    client->Sync();
}

}  // namespace
}  // namespace pz::test
