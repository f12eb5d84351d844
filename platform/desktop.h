#pragma once
// The window, capture and input services the core needs, in the vocabulary the game-screen
// code is written in. Backends: platform/x11 (a real X server), platform/fake (in memory).
// Every call fails softly: a vanished window gives false, 0, an empty string or an empty list.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/input_record.h"

namespace pz {

// 0 is "no window".
using WindowHandle = uint64_t;

class Desktop {
public:
    virtual ~Desktop() = default;

    // ---- windows
    // Top-level windows, top of the z-order first.
    virtual std::vector<WindowHandle> TopLevelWindows() = 0;
    // The root: what the Windows build calls the desktop window.
    virtual WindowHandle DesktopWindow() = 0;
    virtual bool IsWindow(WindowHandle w) = 0;
    virtual bool IsVisible(WindowHandle w) = 0;
    virtual bool IsMinimised(WindowHandle w) = 0;
    // False for desktops, docks, menus, tooltips, notifications and the like.
    virtual bool IsNormalTopLevel(WindowHandle w) = 0;
    // Class names in the neutral vocabulary ("Chrome_WidgetWin_1", "MozillaWindowClass", ...).
    virtual std::string ClassName(WindowHandle w) = 0;
    virtual std::string Title(WindowHandle w) = 0;
    // Outer rectangle in screen coordinates, frame and title bar included.
    virtual bool WindowRect(WindowHandle w, Rect& out) = 0;
    // 0 for a top-level window.
    virtual WindowHandle Parent(WindowHandle w) = 0;
    // Every descendant, depth first, as a child-window enumeration gives them.
    virtual std::vector<WindowHandle> Children(WindowHandle w) = 0;
    virtual WindowHandle ForegroundWindow() = 0;
    virtual bool SetForegroundWindow(WindowHandle w) = 0;
    // The deepest window under a screen point.
    virtual WindowHandle WindowFromPoint(Point screen) = 0;
    // A window of this process (its dialogs and message boxes too): never the game.
    virtual bool IsOwnWindow(WindowHandle /*w*/) { return false; }
    // New outer size; position and z-order are kept.
    virtual bool ResizeWindow(WindowHandle w, int32_t width, int32_t height) = 0;

    // ---- pixels
    // Screen pixels of a capture rectangle (right column and bottom row included) into a new
    // bitmap. The bitmap is delivered even when the copy fails; parts off the screen are black.
    virtual bool CaptureScreen(const Rect& rect, Bitmap& out) = 0;
    virtual int32_t ScreenWidth() = 0;
    virtual int32_t ScreenHeight() = 0;

    // ---- input
    virtual void SendInput(const InputRecord& record) = 0;
    // The button or key is down at the moment of the call.
    virtual bool IsAsyncKeyDown(uint16_t virtualKey) = 0;
    bool IsAsyncKeyDown(VirtualKey key) { return IsAsyncKeyDown(uint16_t(key)); }
    virtual Point CursorPos() = 0;
    virtual bool ButtonsSwapped() = 0;
    // While held, no other program can change the windows, so a look at the screen and the
    // press sent after it meet the same windows (X11: the server grabbed). Keep it to a few
    // round trips: everything else on the desktop waits, and only StackAt and SendInput may
    // be called meanwhile. Backends that cannot do nothing.
    virtual void HoldOtherPrograms(bool /*hold*/) {}
    // A value that changes when the windows under the point change (which ones, where, how
    // big); 0 where the backend cannot tell.
    virtual uint64_t StackAt(Point /*screen*/) { return 0; }

    // ---- time and the message pump
    // Milliseconds, wrapping at 2^32.
    virtual uint32_t TickCount() = 0;
    virtual void Sleep(uint32_t ms) = 0;
    // Runs whatever the application registered to keep its user interface alive.
    virtual void PumpMessages() = 0;
    // What the application registers: called by PumpMessages. An empty function unregisters.
    void SetMessagePumpHook(std::function<void()> hook) { pumpHook_ = std::move(hook); }

    // ---- health
    // The backend's name as --platform takes it ("x11", "wlroots", "win32"); empty for test desktops.
    virtual std::string Platform() const { return {}; }
    // What keeps the screen from the program for now, one sentence (the user's consent
    // awaited or refused); empty when nothing does.
    virtual std::string AccessStatus() { return {}; }
    // What this backend cannot do on the desktop it runs on, one sentence per line; empty
    // when it can do everything (e.g. no window manager: no frames, no minimised state).
    virtual std::string Limitations() { return {}; }
    // True once the connection to the display is gone; every call then fails softly.
    virtual bool ConnectionLost() { return false; }
    // Prepares a way for a signal handler to lift the buttons this process holds (see
    // platform/held_input.h); false when the backend has none. The process's own desktop
    // does it once; the latest armed desktop is the one a handler uses.
    virtual bool ArmEmergencyRelease() { return false; }

protected:
    void RunMessagePumpHook() {
        if (pumpHook_) pumpHook_();
    }

private:
    std::function<void()> pumpHook_;
};

// Captures of more pixels are refused: no screen comes near, so it is a mistyped coordinate.
constexpr int64_t MAX_CAPTURE_PIXELS = int64_t(1) << 28;
// The pixels of a capture of rect (right column and bottom row included), worked out in 64
// bits so that no rectangle overflows: 0 for an empty one, more than MAX_CAPTURE_PIXELS for
// one too large to capture.
int64_t CapturePixels(const Rect& rect);

// The black bitmap a capture of rect fills: width + 1 by height + 1. The null bitmap for an
// empty rectangle or one too large to capture, rather than gigabytes.
Bitmap CaptureCanvas(const Rect& rect);
// The same black canvas in out, in the memory out holds when it has the size already: a
// window's picture twice a second is otherwise a new allocation of megabytes each time,
// which costs more than the capture under Wine.
void MakeCaptureCanvas(const Rect& rect, Bitmap& out);

// A capture of rect out of a whole-screen picture kept by a backend: out is the capture's
// canvas with the part on the picture copied in. False when nothing of rect lies on it.
bool CropCapture(const Bitmap& picture, const Rect& rect, Bitmap& out);

}  // namespace pz
