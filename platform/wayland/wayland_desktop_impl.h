#pragma once
// The wlroots backend. Screen coordinates are the pixels of one output (the one that shows
// the browser window in front, else the one with the focused window, else the first): a capture holds exactly those
// pixels, and window rectangles, which the compositor gives in its logical layout, are scaled
// onto them, so a scaled output never gets a click at unscaled geometry.
//
// Handles are the compositor's own window ids (sway's container ids, or ours for
// foreign-toplevel). What Wayland cannot tell us, and what stands in for it:
// - A browser window has no page child. For a Chromium app window (app id "chrome-...") a
//   stand-in child "Chrome_RenderWidgetHostHWND" covers the client surface, as on X11. Its
//   handle is the window's with PAGE_TAG set.
// - Without the compositor's IPC there are no rectangles and no stacking order: every window
//   covers its whole output and the active one is on top, so the game is looked for on the
//   output's picture.
// - The user's pointer and buttons cannot be read: see VirtualInput.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop.h"
#include "platform/wayland/window_list.h"

namespace pz::wayland {

constexpr WindowHandle PAGE_TAG = WindowHandle(1) << 40;
// sway's root container; no window has it.
constexpr WindowHandle DESKTOP_HANDLE = 1;

class WaylandClient;
class ScreencopyStream;
class VirtualInput;
class SwayIpc;
class ToplevelList;
struct Output;

class WaylandDesktop : public Desktop {
public:
    explicit WaylandDesktop(std::unique_ptr<WaylandClient> client);
    ~WaylandDesktop() override;

    std::vector<WindowHandle> TopLevelWindows() override;
    WindowHandle DesktopWindow() override { return DESKTOP_HANDLE; }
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
    bool ResizeWindow(WindowHandle w, int32_t width, int32_t height) override;

    bool CaptureScreen(const Rect& rect, Bitmap& out) override;
    int32_t ScreenWidth() override;
    int32_t ScreenHeight() override;

    void SendInput(const InputRecord& record) override;
    bool IsAsyncKeyDown(uint16_t virtualKey) override;
    Point CursorPos() override;
    bool ButtonsSwapped() override { return false; }

    uint32_t TickCount() override;
    void Sleep(uint32_t ms) override;
    void PumpMessages() override { RunMessagePumpHook(); }

    std::string Platform() const override { return "wlroots"; }
    std::string Limitations() override;
    bool ConnectionLost() override;

    // Captures taken in whole frames and the pixels converted: what the benchmark shows.
    uint64_t FramesConverted() const;
    uint64_t PixelsConverted() const;

private:
    using Clock = std::chrono::steady_clock;

    // The window list, read again when older than LIST_MAX_AGE or when forced.
    const WindowList& Windows(bool refresh = false);
    const WindowEntry* Find(WindowHandle w);
    // Logical layout coordinates onto this output's pixels, and back (lengths only).
    Rect ToScreen(const Rect& logical) const;
    int32_t ToLogicalLength(int32_t pixels) const;
    static bool IsChromeApp(const WindowEntry& e);
    // With several outputs, the desktop's screen is the output that shows a browser window:
    // the focused one, else the topmost. False when no browser window is on a known output.
    bool FollowBrowserOutput();
    // Makes the output with that connector the screen; false when there is none.
    bool SwitchOutput(const std::string& connector);

    std::unique_ptr<WaylandClient> client_;
    Output* output_ = nullptr;
    std::unique_ptr<ScreencopyStream> capture_;
    std::unique_ptr<VirtualInput> input_;
    std::unique_ptr<SwayIpc> ipc_;
    std::unique_ptr<ToplevelList> toplevels_;
    WindowList windows_;
    Clock::time_point listTime_{};
    bool ipcWorks_ = false;
};

}  // namespace pz::wayland
