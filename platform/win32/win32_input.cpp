// Input, the pointer, time and the message pump.
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_desktop_impl.h"

namespace pz::win32 {

// Our records have the system's own shape and flag values, so they are copied field by
// field. Absolute coordinates 0..65535 span the primary monitor; on a desktop of several
// monitors a point on another one would need MOUSEEVENTF_VIRTUALDESK and the virtual
// screen's metrics, which the game-screen code does not speak: the game is read and played
// on the primary monitor.
//
// A press or release lands where the cursor is when the system takes it, which is not always
// where our last move put it: the user's hand may have moved it since, and under Wine a late
// pointer event of another program's window does (seen on Xvfb, a press in two). So a button
// record carries the point of our last absolute move, and the system moves and presses in one.
void Win32Desktop::SendInput(const InputRecord& record) {
    INPUT input{};
    if (record.type == InputRecord::Type::Mouse) {
        constexpr uint32_t BUTTONS = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP | MOUSEEVENTF_RIGHTDOWN |
                                     MOUSEEVENTF_RIGHTUP | MOUSEEVENTF_MIDDLEDOWN | MOUSEEVENTF_MIDDLEUP;
        input.type = INPUT_MOUSE;
        input.mi.dx = record.mi.dx;
        input.mi.dy = record.mi.dy;
        input.mi.mouseData = record.mi.mouseData;
        input.mi.dwFlags = record.mi.flags;
        const bool absoluteMove = (record.mi.flags & MOUSEEVENTF_MOVE) && (record.mi.flags & MOUSEEVENTF_ABSOLUTE);
        if (absoluteMove) {
            lastMove_ = {record.mi.dx, record.mi.dy};
            moved_ = true;
        } else if (moved_ && !(record.mi.flags & MOUSEEVENTF_MOVE) && (record.mi.flags & BUTTONS)) {
            input.mi.dx = lastMove_.x;
            input.mi.dy = lastMove_.y;
            input.mi.dwFlags |= MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        }
        input.mi.time = record.mi.time;
        input.mi.dwExtraInfo = record.mi.extraInfo;
    } else {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = record.ki.vk;
        input.ki.wScan = record.ki.scan;
        input.ki.dwFlags = record.ki.flags;
        input.ki.time = record.ki.time;
        input.ki.dwExtraInfo = record.ki.extraInfo;
    }
    // Blocked input (a higher-integrity window in front, the secure desktop) sends nothing and
    // answers 0; the reads that follow show it.
    ::SendInput(1, &input, sizeof input);
}

// The top bit: down now. For mouse buttons the state is of the physical button, before the
// swap setting, as our virtual keys name them.
bool Win32Desktop::IsAsyncKeyDown(uint16_t virtualKey) { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

Point Win32Desktop::CursorPos() {
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y};
}

bool Win32Desktop::ButtonsSwapped() { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }

uint32_t Win32Desktop::TickCount() { return GetTickCount(); }

void Win32Desktop::Sleep(uint32_t ms) { ::Sleep(ms); }

// The messages of this thread's windows are dispatched first, then whatever the
// application registered (a toolkit's own event loop).
void Win32Desktop::PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    RunMessagePumpHook();
}

}  // namespace pz::win32

namespace pz {

// Rectangles, the pointer and captures in physical pixels: without this the system scales
// other programs' windows to 96 dpi for us on a scaled display. Per-monitor awareness where
// the system has it, else the system-wide one of older systems.
std::unique_ptr<Desktop> OpenWin32Desktop(std::string& error) {
    using SetContext = BOOL(WINAPI*)(HANDLE);
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto setContext =
        user32 ? reinterpret_cast<SetContext>(reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")))
               : nullptr;
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    if (!setContext || !setContext(reinterpret_cast<HANDLE>(-4))) SetProcessDPIAware();
    if (!GetDesktopWindow() || GetSystemMetrics(SM_CXSCREEN) <= 0) {
        error = "no interactive desktop";
        return nullptr;
    }
    return std::make_unique<win32::Win32Desktop>();
}

}  // namespace pz
