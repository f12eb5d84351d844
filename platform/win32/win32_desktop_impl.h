#pragma once
// The Win32 desktop's class, shared by the files of this folder.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace pz::win32 {

inline HWND ToHwnd(WindowHandle w) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(w)); }
inline WindowHandle ToHandle(HWND h) { return static_cast<WindowHandle>(reinterpret_cast<uintptr_t>(h)); }

class Win32Desktop : public Desktop {
public:
    std::vector<WindowHandle> TopLevelWindows() override;
    WindowHandle DesktopWindow() override;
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
    using Desktop::IsAsyncKeyDown;
    bool IsAsyncKeyDown(uint16_t virtualKey) override;
    Point CursorPos() override;
    bool ButtonsSwapped() override;

    uint32_t TickCount() override;
    void Sleep(uint32_t ms) override;
    void PumpMessages() override;

    std::string Platform() const override { return "win32"; }

private:
    Point lastMove_;  // the absolute coordinates (0..65535) of our last move
    bool moved_ = false;
};

}  // namespace pz::win32
