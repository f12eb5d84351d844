// A Win32 program of ours for the backend's tests: a browser-like top-level window (class
// "Chrome_WidgetWin_1") with a page child "Chrome_RenderWidgetHostHWND" of 848 x 600 that
// paints a practice screenshot, and a plain window above it. Every click and key the page
// receives is appended to a log file, one line each: "down x y", "up x y", "key vk".
//   pz_win32_test_app.exe PICTURE.png LOG
#include <windows.h>

#include <cstdio>
#include <string>

#include "imaging/png_io.h"
#include "platform/win32/wide_text.h"

namespace {

pz::Bitmap picture;
std::FILE* logFile = nullptr;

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
    case WM_KEYDOWN: std::fprintf(logFile, "key %u\n", unsigned(wp)); std::fflush(logFile); return 0;
    }
    return DefWindowProcW(w, msg, wp, lp);
}

LRESULT CALLBACK FrameProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(w, msg, wp, lp);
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    picture = pz::ReadPng(argv[1]);
    logFile = std::fopen(argv[2], "w");
    if (picture.IsNull() || !logFile) return 1;
    Register(L"Chrome_WidgetWin_1", FrameProc);
    Register(L"Chrome_RenderWidgetHostHWND", PageProc);
    Register(L"PzPlainWindow", FrameProc);
    // A frame whose client area is exactly the page.
    RECT outer{0, 0, 848, 600};
    AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND frame = CreateWindowExW(0, L"Chrome_WidgetWin_1", L"Practice game", WS_OVERLAPPEDWINDOW, 40, 40,
                                 outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    CreateWindowExW(0, L"Chrome_RenderWidgetHostHWND", L"", WS_CHILD | WS_VISIBLE, 0, 0, 848, 600, frame, nullptr,
                    GetModuleHandleW(nullptr), nullptr);
    ShowWindow(frame, SW_SHOW);
    HWND other = CreateWindowExW(0, L"PzPlainWindow", L"Notes", WS_OVERLAPPEDWINDOW, 900, 40, 300, 200, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(other, SW_SHOW);
    SetForegroundWindow(frame);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    std::fclose(logFile);
    return 0;
}
