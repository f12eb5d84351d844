#pragma once
// An in-memory desktop for tests: windows with pixels, rectangles, z-order, class names,
// titles, flags and children. Every input record sent to it is kept, and the pointer, button
// and key state those records imply is tracked, so tests can assert on what a user would see.
#include <functional>
#include <map>
#include <vector>

#include "platform/desktop.h"

namespace pz {

struct FakeWindow {
    FakeWindow() = default;
    FakeWindow(std::string cls, std::string text, Rect outer)
        : className(std::move(cls)), title(std::move(text)), rect(outer) {}

    std::string className;
    std::string title;
    Rect rect;  // outer rectangle, screen coordinates
    bool visible = true;
    bool minimised = false;
    bool normalTopLevel = true;
    bool own = false;        // a window of this process
    bool resizable = true;   // false: maximised or tiled, its size is the manager's
    // Painted at the window's top-left corner; where it does not reach, `fill` shows.
    Bitmap picture;
    uint32_t fill = 0x00C0C0C0;  // 0x00RRGGBB
};

// A press or release of a physical button as the fake saw it.
struct FakeClick {
    Point screen;
    WindowHandle window = 0;  // the deepest window under the point, 0 for the bare desktop
    VirtualKey button = VirtualKey::LeftButton;  // the physical button: left, right or middle
    bool down = true;
};

class FakeDesktop : public Desktop {
public:
    FakeDesktop(int32_t screenWidth = 1920, int32_t screenHeight = 1080);

    // ---- building the scene
    // A new top-level window, placed on top of the z-order.
    WindowHandle AddWindow(const FakeWindow& window);
    // A new child, placed after the parent's existing children.
    WindowHandle AddChild(WindowHandle parent, const FakeWindow& window);
    // Destroys the window and its descendants.
    void RemoveWindow(WindowHandle w);
    void BringToTop(WindowHandle w);
    // Null for an unknown handle. Changes through the pointer show at once.
    FakeWindow* Window(WindowHandle w);
    void SetForeground(WindowHandle w) { foreground_ = w; }
    void SetButtonsSwapped(bool swapped) { swapped_ = swapped; }
    // As if the user held or released a key or button (physical virtual-key code).
    void SetKeyDown(VirtualKey key, bool down);
    void SetCursor(Point p) { cursor_ = p; }
    void SetTickCount(uint32_t ms) { tick_ = ms; }
    void SetLimitations(std::string text) { limitations_ = std::move(text); }
    void SetAccessStatus(std::string text) { accessStatus_ = std::move(text); }
    // A slow display server: each capture, or each input record, moves the clock on by ms.
    void SetCaptureDelay(uint32_t ms) { captureDelay_ = ms; }
    void SetInputDelay(uint32_t ms) { inputDelay_ = ms; }

    // ---- what happened
    const std::vector<InputRecord>& Inputs() const { return inputs_; }
    void ClearInputs() { inputs_.clear(); }
    // Called for every button press and release the records cause.
    void OnClick(std::function<void(const FakeClick&)> handler) { clickHandler_ = std::move(handler); }
    int PumpCount() const { return pumps_; }
    // Total milliseconds passed to Sleep.
    uint64_t SleptMs() const { return slept_; }

    // ---- Desktop
    std::vector<WindowHandle> TopLevelWindows() override;
    WindowHandle DesktopWindow() override { return DESKTOP; }
    bool IsWindow(WindowHandle w) override { return Window(w) != nullptr; }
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
    bool IsOwnWindow(WindowHandle w) override;
    bool CaptureScreen(const Rect& rect, Bitmap& out) override;
    int32_t ScreenWidth() override { return width_; }
    int32_t ScreenHeight() override { return height_; }
    void SendInput(const InputRecord& record) override;
    using Desktop::IsAsyncKeyDown;
    bool IsAsyncKeyDown(uint16_t virtualKey) override;
    Point CursorPos() override { return cursor_; }
    bool ButtonsSwapped() override { return swapped_; }
    uint32_t TickCount() override { return tick_; }
    // Advances the fake clock; returns at once.
    void Sleep(uint32_t ms) override;
    void PumpMessages() override;
    std::string Limitations() override { return limitations_; }
    std::string AccessStatus() override { return accessStatus_; }

private:
    static constexpr WindowHandle DESKTOP = 1;

    struct Node {
        FakeWindow window;
        WindowHandle parent = 0;
        std::vector<WindowHandle> children;  // top of the sibling order first
    };

    Node* Find(WindowHandle w);
    void AppendDescendants(WindowHandle w, std::vector<WindowHandle>& out);
    WindowHandle DeepestAt(const std::vector<WindowHandle>& siblings, Point p);
    void Paint(WindowHandle w, const Rect& capture, Bitmap& out);
    void ApplyMouse(const MouseInput& mi);
    void Button(VirtualKey physical, bool down);

    int32_t width_;
    int32_t height_;
    WindowHandle next_ = DESKTOP + 1;
    std::map<WindowHandle, Node> nodes_;
    std::vector<WindowHandle> topLevel_;  // top of the z-order first
    WindowHandle foreground_ = 0;
    bool swapped_ = false;
    std::map<uint16_t, bool> keys_;
    Point cursor_;
    uint32_t tick_ = 0;
    uint32_t captureDelay_ = 0;
    uint32_t inputDelay_ = 0;
    uint64_t slept_ = 0;
    int pumps_ = 0;
    std::string limitations_;
    std::string accessStatus_;
    std::vector<InputRecord> inputs_;
    std::function<void(const FakeClick&)> clickHandler_;
};

}  // namespace pz
