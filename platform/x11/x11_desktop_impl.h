#pragma once
// The X11 backend. Handles are X window ids of client windows (never the window manager's
// frames), so a handle stays valid when the manager re-parents or re-frames the window.
//
// What X11 cannot tell us, and what stands in for it:
// - There is no page child in a browser window; a stand-in child takes its place, with the
//   client id and PAGE_TAG set as its handle. In a Chromium app window (role other than
//   "browser") it covers the client area, which in app mode is exactly the page. In a tabbed
//   Chromium or Firefox window the page is found in a picture of the client area: below the
//   tabs and the address field, after the line that closes the toolbar and after any bar
//   closed by a line of its own (FindPageArea); without such a picture, no stand-in. Its
//   class is "Chrome_RenderWidgetHostHWND" in Chromium and "MozillaWindowClass" in Firefox.
//   The picture shows what is on the screen: a window lying over the toolbar hides it.
// - A maximised or full-screen window keeps the size its manager gave it: no resizing.
// - Outer rectangles include the frame only when the manager publishes _NET_FRAME_EXTENTS.
// - Without a window manager there is no stacking list, no frame and no minimised state
//   beyond ICCCM; top-level windows come from XQueryTree of the root (see Limitations()).
// - A minimised window is unmapped on X11; it still counts as visible, as an iconic window
//   does, so that the candidate test can name it "minimised".
// - Foreground changes and resizes are requests to the manager, carried out a moment later.
// - Titles are UTF-8: _NET_WM_NAME with ill-formed bytes replaced, a Latin-1 WM_NAME converted.
// - Input is injected through XTest; the server cannot tell it from the user's.
#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include "platform/desktop.h"
#include "platform/x11/window_cache.h"
#include "platform/x11/window_info.h"
#include "platform/x11/x11_display.h"

namespace pz::x11 {

constexpr WindowHandle PAGE_TAG = WindowHandle(1) << 32;

class ShmCapture;
class EmergencyConnection;

class X11Desktop : public Desktop {
public:
    explicit X11Desktop(std::unique_ptr<X11Display> display);
    ~X11Desktop() override;

    std::vector<WindowHandle> TopLevelWindows() override;
    WindowHandle DesktopWindow() override { return x_->Root(); }
    bool IsWindow(WindowHandle w) override;
    bool IsVisible(WindowHandle w) override;
    bool IsMinimised(WindowHandle w) override;
    bool IsNormalTopLevel(WindowHandle w) override;
    std::string ClassName(WindowHandle w) override;
    std::string Title(WindowHandle w) override;
    bool WindowRect(WindowHandle w, Rect& out) override;
    WindowHandle Parent(WindowHandle w) override;
    std::vector<WindowHandle> Children(WindowHandle w) override;
    WindowHandle ForegroundWindow() override;
    bool SetForegroundWindow(WindowHandle w) override;
    WindowHandle WindowFromPoint(Point screen) override;
    bool IsOwnWindow(WindowHandle w) override;
    bool ResizeWindow(WindowHandle w, int32_t width, int32_t height) override;

    bool CaptureScreen(const Rect& rect, Bitmap& out) override;
    int32_t ScreenWidth() override;
    int32_t ScreenHeight() override;

    void SendInput(const InputRecord& record) override;
    void HoldOtherPrograms(bool hold) override;
    uint64_t StackAt(Point screen) override;
    using Desktop::IsAsyncKeyDown;
    bool IsAsyncKeyDown(uint16_t virtualKey) override;
    Point CursorPos() override;
    bool ButtonsSwapped() override;

    uint32_t TickCount() override;
    void Sleep(uint32_t ms) override;
    void PumpMessages() override { RunMessagePumpHook(); }

    std::string Platform() const override { return "x11"; }
    std::string Limitations() override;
    bool ConnectionLost() override { return x_->Lost(); }
    bool ArmEmergencyRelease() override;

private:
    using Clock = std::chrono::steady_clock;

    // Properties of one window, from the cache.
    WindowInfo Info(Window w);
    bool HasWindowManager();
    bool IsChromeApp(const WindowInfo& info);
    // The page stand-in's rectangle in screen coordinates; false when the window has none.
    bool PageRect(Window client, Rect& out);
    WindowHandle ClientOf(Window w);
    WindowHandle TopLevelOf(Window w);
    void AppendChildren(Window w, std::vector<WindowHandle>& out);
    void SendClientMessage(Window w, Atom type, long a0, long a1, long a2, long a3, long a4);

    void SendMouse(const MouseInput& mi);
    void SendKey(const KeyInput& ki);
    void ReleaseUserModifiers();
    void RestoreUserModifiers();
    unsigned PhysicalToLogicalButton(unsigned physical);

    std::unique_ptr<X11Display> x_;
    Atoms atoms_{};
    bool hasXTest_ = false;
    std::unique_ptr<ShmCapture> shm_;
    std::unique_ptr<WindowCache> cache_;
    std::unique_ptr<EmergencyConnection> emergency_;
    std::set<unsigned> injectedKeys_;    // keycodes our own records hold down
    std::vector<unsigned> clearedKeys_;  // user's modifiers lifted for an injected key
    // The last page found in a picture: one LocateGame asks for it several times.
    struct PageSeen {
        Window client = 0;
        Rect clientRect;
        Clock::time_point when;
        bool found = false;
        Rect page;
    } pageSeen_;
};

}  // namespace pz::x11
