#pragma once
// A second X client for the integration tests: it makes windows with known class, title,
// size and pixels, and acts as the user (holds keys and buttons, swaps the buttons).
// Include after gtest: Xlib defines None and Bool as macros.
#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace pz::test {

struct TestWindowPlan {
    int x = 100, y = 100, width = 640, height = 480;
    std::string instance = "plinket-test", wmClass = "PlinketTest";  // both empty: no WM_CLASS
    std::string utf8Title = "Test window";  // _NET_WM_NAME
    std::string latin1Title;                // WM_NAME as STRING, when set
    std::string role;
    std::string windowType;  // an _NET_WM_WINDOW_TYPE_... atom name, when set
    Bitmap picture;  // shown as the window's background; empty gives a grey window
    long events = 0;
};

class XTestClient {
public:
    explicit XTestClient(const std::string& display);
    ~XTestClient();
    XTestClient(const XTestClient&) = delete;
    XTestClient& operator=(const XTestClient&) = delete;

    ::Display* Dpy() const { return dpy_; }
    // Creates and maps the window and waits until it is shown (and managed, with a manager).
    Window Create(const TestWindowPlan& plan);
    void Destroy(Window w);
    void Minimise(Window w);
    // The window manager's frame (the root's child holding w), or w without a manager.
    Window Frame(Window w);
    // Next event of the given type for w within the timeout; false when none came.
    bool NextEvent(Window w, int type, XEvent& out, std::chrono::milliseconds timeout = std::chrono::seconds(3));
    void SetButtonsSwapped(bool swapped);
    void Sync() { XSync(dpy_, False); }

private:
    ::Display* dpy_ = nullptr;
    std::vector<Pixmap> pixmaps_;
};

// A window-list property of the root (_NET_CLIENT_LIST, _NET_SUPPORTING_WM_CHECK, ...);
// empty when it is missing.
std::vector<Window> RootWindowList(::Display* display, const char* name);

// Polls until the predicate holds or the timeout ends; returns the last result.
bool WaitUntil(const std::function<bool()>& predicate,
               std::chrono::milliseconds timeout = std::chrono::seconds(3));

// A picture whose every pixel differs from its neighbours, so a shifted copy cannot pass.
Bitmap PatternPicture(int width, int height);

}  // namespace pz::test
