// A Win32 program of ours for the backend's tests: a browser-like top-level window (class
// "Chrome_WidgetWin_1") whose client area is a page child "Chrome_RenderWidgetHostHWND" that
// paints a practice screenshot at its top-left corner, and plain windows above it. Every
// click the page receives and every key the program receives is appended to a log file, one
// line each: "down x y", "up x y" (page coordinates), "key vk".
//   pz_win32_test_app.exe PICTURE.png LOG [--title T] [--page WxH] [--at X,Y] [--plain N] [--refuse]
// --page: the page's first size (848x600); the page follows the frame when it is resized.
// --plain: how many plain windows open above the frame (1), titled "Plain 1" ...
// --refuse: the frame never becomes the active window, as a window of a program that will
// not be brought to front.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "imaging/png_io.h"
#include "platform/win32/wide_text.h"

namespace {

pz::Bitmap picture;
std::FILE* logFile = nullptr;
HWND frame = nullptr;
HWND page = nullptr;

void Log(const char* what, LPARAM lp) {
    std::fprintf(logFile, "%s %d %d\n", what, int(short(LOWORD(lp))), int(short(HIWORD(lp))));
    std::fflush(logFile);
}

LRESULT CALLBACK PageProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = picture.Width();
        info.bmiHeader.biHeight = -picture.Height();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(dc, 0, 0, DWORD(picture.Width()), DWORD(picture.Height()), 0, 0, 0, UINT(picture.Height()),
                          picture.Row(0), &info, DIB_RGB_COLORS);
        EndPaint(w, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN: Log("down", lp); return 0;
    case WM_LBUTTONUP: Log("up", lp); return 0;
    }
    return DefWindowProcW(w, msg, wp, lp);
}

// The page fills the frame's client area, as a browser's page does.
LRESULT CALLBACK FrameProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_SIZE && w == frame && page) MoveWindow(page, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
    if (msg == WM_DESTROY && w == frame) PostQuitMessage(0);
    return DefWindowProcW(w, msg, wp, lp);
}

// Activation of the frame is refused by the thread's own hook, which the system asks first.
LRESULT CALLBACK RefuseActivation(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_ACTIVATE && reinterpret_cast<HWND>(wp) == frame) return 1;
    return CallNextHookEx(nullptr, code, wp, lp);
}

void Register(const wchar_t* name, WNDPROC proc) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = name;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&wc);
}

struct Options {
    std::wstring title = L"Practice game";
    int pageWidth = 848, pageHeight = 600;
    int x = 40, y = 40;
    int plain = 1;
    bool refuse = false;
};

bool Parse(int argc, wchar_t** argv, Options& o) {
    for (int i = 3; i < argc; ++i) {
        const std::wstring arg = argv[i];
        const wchar_t* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == L"--refuse") {
            o.refuse = true;
            continue;
        }
        if (!value) return false;
        ++i;
        if (arg == L"--title") o.title = value;
        else if (arg == L"--page") std::swscanf(value, L"%dx%d", &o.pageWidth, &o.pageHeight);
        else if (arg == L"--at") std::swscanf(value, L"%d,%d", &o.x, &o.y);
        else if (arg == L"--plain") o.plain = _wtoi(value);
        else return false;
    }
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    Options o;
    if (argc < 3 || !Parse(argc, argv, o)) return 2;
    picture = pz::ReadPng(pz::win32::Narrow(argv[1]));
    logFile = _wfopen(argv[2], L"w");
    if (picture.IsNull() || !logFile) return 1;
    if (o.refuse) SetWindowsHookExW(WH_CBT, RefuseActivation, nullptr, GetCurrentThreadId());
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    Register(L"Chrome_WidgetWin_1", FrameProc);
    Register(L"Chrome_RenderWidgetHostHWND", PageProc);
    Register(L"PzPlainWindow", FrameProc);
    RECT outer{0, 0, o.pageWidth, o.pageHeight};
    AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
    frame = CreateWindowExW(0, L"Chrome_WidgetWin_1", o.title.c_str(), WS_OVERLAPPEDWINDOW, o.x, o.y,
                            outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    page = CreateWindowExW(0, L"Chrome_RenderWidgetHostHWND", L"", WS_CHILD | WS_VISIBLE, 0, 0, o.pageWidth,
                           o.pageHeight, frame, nullptr, instance, nullptr);
    for (int i = 1; i <= o.plain; ++i) {
        const std::wstring title = L"Plain " + std::to_wstring(i);
        ShowWindow(CreateWindowExW(0, L"PzPlainWindow", title.c_str(), WS_OVERLAPPEDWINDOW, 900 + 10 * i, 30 + 10 * i,
                                   300, 200, nullptr, nullptr, instance, nullptr),
                   SW_SHOWNOACTIVATE);
    }
    // The frame shows last: once it is visible, every window of ours is there.
    ShowWindow(frame, SW_SHOW);
    SetForegroundWindow(frame);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_KEYDOWN) {
            std::fprintf(logFile, "key %u\n", unsigned(msg.wParam));
            std::fflush(logFile);
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    std::fclose(logFile);
    return 0;
}
