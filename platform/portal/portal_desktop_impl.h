#pragma once
// The portal backend. Screen coordinates are the pixels of the shared monitor's picture;
// the portal takes pointer positions in the stream's logical size, which differs on a
// scaled monitor, so every position is mapped onto it before it is sent.
//
// Handles: DESKTOP_HANDLE for the root, MONITOR_HANDLE for the one window there is, which
// exists while the session is granted. Until then, and after a refusal or a revocation,
// there is no window, no picture and no input: the game is "not found" and nothing is clicked.
#include <chrono>
#include <memory>
#include <set>

#include "platform/desktop.h"
#include "platform/portal/portal_desktop.h"

namespace pz::portal {

constexpr WindowHandle DESKTOP_HANDLE = 1;
constexpr WindowHandle MONITOR_HANDLE = 2;
// The monitor's class and title: not a browser's, so no zoom reset or sizing is tried.
inline constexpr char MONITOR_CLASS[] = "PortalMonitor";
inline constexpr char MONITOR_TITLE[] = "Shared monitor";

class PortalSession;
class PipeWireReader;

class PortalDesktop : public Desktop {
public:
    PortalDesktop(std::unique_ptr<PortalSession> session, PortalOptions options);
    ~PortalDesktop() override;

    std::vector<WindowHandle> TopLevelWindows() override;
    WindowHandle DesktopWindow() override { return DESKTOP_HANDLE; }
    bool IsWindow(WindowHandle w) override;
    bool IsVisible(WindowHandle w) override { return IsMonitor(w); }
    bool IsMinimised(WindowHandle) override { return false; }
    bool IsNormalTopLevel(WindowHandle w) override { return IsMonitor(w); }
    std::string ClassName(WindowHandle w) override { return IsMonitor(w) ? MONITOR_CLASS : ""; }
    std::string Title(WindowHandle w) override { return IsMonitor(w) ? MONITOR_TITLE : ""; }
    bool WindowRect(WindowHandle w, Rect& out) override;
    WindowHandle Parent(WindowHandle) override { return 0; }
    std::vector<WindowHandle> Children(WindowHandle) override { return {}; }
    WindowHandle ForegroundWindow() override { return IsMonitor(MONITOR_HANDLE) ? MONITOR_HANDLE : 0; }
    bool SetForegroundWindow(WindowHandle w) override { return IsMonitor(w); }
    WindowHandle WindowFromPoint(Point screen) override;
    bool ResizeWindow(WindowHandle, int32_t, int32_t) override { return false; }

    bool CaptureScreen(const Rect& rect, Bitmap& out) override;
    int32_t ScreenWidth() override;
    int32_t ScreenHeight() override;

    void SendInput(const InputRecord& record) override;
    bool IsAsyncKeyDown(uint16_t virtualKey) override;
    Point CursorPos() override { return position_; }
    bool ButtonsSwapped() override { return false; }

    uint32_t TickCount() override;
    void Sleep(uint32_t ms) override;
    void PumpMessages() override { RunMessagePumpHook(); }

    std::string Platform() const override { return "portal"; }
    std::string AccessStatus() override;
    std::string Limitations() override;
    bool ConnectionLost() override;

    // Frames converted so far and their pixels: what the benchmark reports.
    uint64_t FramesConverted() const;
    uint64_t PixelsConverted() const;

private:
    // Reads what the bus and the stream brought; starts the stream once the consent came.
    bool Granted();
    bool IsMonitor(WindowHandle w) { return w == MONITOR_HANDLE && Granted(); }
    const Bitmap* Picture();

    std::unique_ptr<PortalSession> session_;
    std::unique_ptr<PipeWireReader> reader_;
    PortalOptions options_;
    Point position_;
    std::set<uint32_t> buttonsDown_;
    std::set<uint32_t> keysDown_;
};

}  // namespace pz::portal
