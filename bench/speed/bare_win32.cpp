#include "bench/speed/bare_win32.h"

#include <windows.h>

namespace pz::bench {

void BareCapture(int width, int height) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY | CAPTUREBLT);
    GdiFlush();
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

namespace {

BOOL CALLBACK Look(HWND w, LPARAM count) {
    wchar_t title[250], name[256];
    RECT r;
    bool candidate = IsWindow(w) && IsWindowVisible(w) && !IsIconic(w) && w != GetDesktopWindow() &&
                     !GetWindow(w, GW_OWNER) && !(GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) &&
                     !(GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD) && GetWindowTextLengthW(w) > 0 &&
                     GetWindowTextW(w, title, 250) > 0 && GetClassNameW(w, name, 256) > 0 && GetWindowRect(w, &r) &&
                     r.right - r.left > 450 && r.bottom - r.top > 400;
    *reinterpret_cast<int*>(count) += candidate;
    return TRUE;
}

}  // namespace

int BareListing() {
    int count = 0;
    EnumWindows(Look, reinterpret_cast<LPARAM>(&count));
    return count;
}

}  // namespace pz::bench
