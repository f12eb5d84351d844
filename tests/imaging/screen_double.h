#pragma once
// A desktop whose screen is one picture; every other service answers with a default.
#include "platform/desktop.h"
#include "imaging/capture.h"

namespace pz::test {

class ScreenDouble : public Desktop {
public:
    static constexpr WindowHandle ROOT = 1;
    explicit ScreenDouble(Bitmap screen) : screen_(std::move(screen)) {}

    bool CaptureScreen(const Rect& rect, Bitmap& out) override {
        ++captures;
        CropBitmap(screen_, rect, out);
        return !failCaptures;
    }
    WindowHandle DesktopWindow() override { return ROOT; }
    int32_t ScreenWidth() override { return screen_.Width(); }
    int32_t ScreenHeight() override { return screen_.Height(); }

    std::vector<WindowHandle> TopLevelWindows() override { return {}; }
    bool IsWindow(WindowHandle) override { return false; }
    bool IsVisible(WindowHandle) override { return false; }
    bool IsMinimised(WindowHandle) override { return false; }
    bool IsNormalTopLevel(WindowHandle) override { return false; }
    std::string ClassName(WindowHandle) override { return {}; }
    std::string Title(WindowHandle) override { return {}; }
    bool WindowRect(WindowHandle, Rect&) override { return false; }
    WindowHandle Parent(WindowHandle) override { return 0; }
    std::vector<WindowHandle> Children(WindowHandle) override { return {}; }
    WindowHandle ForegroundWindow() override { return 0; }
    bool SetForegroundWindow(WindowHandle) override { return false; }
    WindowHandle WindowFromPoint(Point) override { return 0; }
    bool ResizeWindow(WindowHandle, int32_t, int32_t) override { return false; }
    void SendInput(const InputRecord&) override {}
    using Desktop::IsAsyncKeyDown;
    bool IsAsyncKeyDown(uint16_t) override { return false; }
    Point CursorPos() override { return {}; }
    bool ButtonsSwapped() override { return false; }
    uint32_t TickCount() override { return 0; }
    void Sleep(uint32_t) override {}
    void PumpMessages() override {}

    int captures = 0;
    bool failCaptures = false;

private:
    Bitmap screen_;
};

}  // namespace pz::test
