// Window services over the Win32 API, one call each: z-order, classes, titles, rectangles,
// states, the foreground, children and resizing.
#include "platform/win32/win32_desktop_impl.h"

#include "platform/win32/wide_text.h"

namespace pz::win32 {

namespace {

// The longest class name the system keeps.
constexpr int CLASS_NAME_CHARS = 256;
// How long a window that is coming to front may take to become the foreground.
constexpr int FOREGROUND_WAIT_MS = 200;

BOOL CALLBACK AppendWindow(HWND w, LPARAM list) {
    reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(ToHandle(w));
    return TRUE;
}

}  // namespace

// EnumWindows lists the top-level windows in z-order, top first, as our vocabulary wants.
std::vector<WindowHandle> Win32Desktop::TopLevelWindows() {
    std::vector<WindowHandle> windows;
    EnumWindows(AppendWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

WindowHandle Win32Desktop::DesktopWindow() { return ToHandle(GetDesktopWindow()); }

bool Win32Desktop::IsWindow(WindowHandle w) { return w && ::IsWindow(ToHwnd(w)); }

bool Win32Desktop::IsVisible(WindowHandle w) { return w && IsWindowVisible(ToHwnd(w)); }

bool Win32Desktop::IsMinimised(WindowHandle w) { return w && IsIconic(ToHwnd(w)); }

// Tool windows (palettes, tray pop-ups) and owned windows (dialogs, menus, tooltips) are no
// candidates; nor is the desktop's own window.
bool Win32Desktop::IsNormalTopLevel(WindowHandle w) {
    const HWND h = ToHwnd(w);
    if (!w || !::IsWindow(h) || h == GetDesktopWindow() || GetWindow(h, GW_OWNER)) return false;
    const LONG_PTR exStyle = GetWindowLongPtrW(h, GWL_EXSTYLE);
    const LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
    return !(exStyle & WS_EX_TOOLWINDOW) && !(style & WS_CHILD);
}

// The class names are the native ones: on Windows the neutral vocabulary is the system's.
std::string Win32Desktop::ClassName(WindowHandle w) {
    wchar_t name[CLASS_NAME_CHARS] = {};
    const int length = w ? GetClassNameW(ToHwnd(w), name, CLASS_NAME_CHARS) : 0;
    return Narrow({name, std::size_t(length > 0 ? length : 0)});
}

// GetWindowTextW sends WM_GETTEXT to a window of our own process, and reads the stored title
// of another's without waiting on it, so a hung browser does not hang us.
std::string Win32Desktop::Title(WindowHandle w) {
    if (!w) return {};
    const HWND h = ToHwnd(w);
    const int length = GetWindowTextLengthW(h);
    if (length <= 0) return {};
    std::wstring title(std::size_t(length) + 1, L'\0');
    const int copied = GetWindowTextW(h, title.data(), length + 1);
    title.resize(std::size_t(copied > 0 ? copied : 0));
    return Narrow(title);
}

// In physical pixels: the process declares itself DPI aware when it opens the desktop, or
// the system would scale the rectangles of other programs' windows to 96 dpi.
bool Win32Desktop::WindowRect(WindowHandle w, Rect& out) {
    RECT r{};
    if (!w || !GetWindowRect(ToHwnd(w), &r)) return false;
    out = {r.left, r.top, r.right, r.bottom};
    return true;
}

// GetParent answers the owner for an owned top-level window; GetAncestor(GA_PARENT) answers
// the desktop window for every top-level one, which we call 0.
WindowHandle Win32Desktop::Parent(WindowHandle w) {
    if (!w) return 0;
    const HWND parent = GetAncestor(ToHwnd(w), GA_PARENT);
    return parent == GetDesktopWindow() ? 0 : ToHandle(parent);
}

// EnumChildWindows walks every descendant, depth first.
std::vector<WindowHandle> Win32Desktop::Children(WindowHandle w) {
    std::vector<WindowHandle> children;
    if (w) EnumChildWindows(ToHwnd(w), AppendWindow, reinterpret_cast<LPARAM>(&children));
    return children;
}

WindowHandle Win32Desktop::ForegroundWindow() { return ToHandle(GetForegroundWindow()); }

// The system lets a process set the foreground only in some cases (it is the foreground
// process, or received the last input event ...); otherwise the call flashes the task-bar
// button and returns success or not. So the answer is what the foreground is afterwards: a
// window that did not come to front is reported, and the caller does not click blind.
//
// A window of another thread is activated by that thread, a moment later (under Wine always),
// so the answer waits for it a little.
bool Win32Desktop::SetForegroundWindow(WindowHandle w) {
    if (!w || !::IsWindow(ToHwnd(w))) return false;
    ::SetForegroundWindow(ToHwnd(w));
    for (int waited = 0; GetForegroundWindow() != ToHwnd(w) && waited < FOREGROUND_WAIT_MS; waited += 5) ::Sleep(5);
    return GetForegroundWindow() == ToHwnd(w);
}

// WindowFromPoint skips hidden and disabled windows and answers the deepest child.
WindowHandle Win32Desktop::WindowFromPoint(Point screen) {
    return ToHandle(::WindowFromPoint(POINT{screen.x, screen.y}));
}

bool Win32Desktop::IsOwnWindow(WindowHandle w) {
    DWORD pid = 0;
    return ::GetWindowThreadProcessId(ToHwnd(w), &pid) != 0 && pid == ::GetCurrentProcessId();
}

bool Win32Desktop::ResizeWindow(WindowHandle w, int32_t width, int32_t height) {
    if (!w || width <= 0 || height <= 0) return false;
    return SetWindowPos(ToHwnd(w), nullptr, 0, 0, width, height,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER) != 0;
}

}  // namespace pz::win32
