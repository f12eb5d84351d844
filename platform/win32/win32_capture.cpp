// Screen capture: BitBlt of the screen into a DIB section of our own.
#include <algorithm>
#include <cstring>

#include "platform/win32/win32_desktop_impl.h"

namespace pz::win32 {

namespace {

// Owns a device context of the screen, released on every path.
struct ScreenDc {
    HDC dc = GetDC(nullptr);
    ~ScreenDc() {
        if (dc) ReleaseDC(nullptr, dc);
    }
};

// A 32-bit top-down DIB section selected into a memory DC: its bits are a Bitmap's rows.
struct DibCanvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    void* bits = nullptr;
    DibCanvas(HDC screen, int32_t width, int32_t height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;  // negative: rows from the top
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc = CreateCompatibleDC(screen);
        bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (dc && bitmap) previous = SelectObject(dc, bitmap);
    }
    ~DibCanvas() {
        if (previous) SelectObject(dc, previous);
        if (bitmap) DeleteObject(bitmap);
        if (dc) DeleteDC(dc);
    }
    bool Ok() const { return dc && bitmap && bits; }
};

}  // namespace

// BitBlt copies what is on the screen, so a window covered by another gives the other's
// pixels; PrintWindow would ask the window to paint itself, but browsers paint their page
// through the GPU compositor and answer it with black. The game window is brought to front
// before it is read, so the screen is the truth. Parts off the screen stay black.
bool Win32Desktop::CaptureScreen(const Rect& rect, Bitmap& out) {
    MakeCaptureCanvas(rect, out);
    if (out.IsNull()) return false;
    auto clip = [](int32_t edge, int32_t limit) { return int32_t(std::min<int64_t>(int64_t(edge) + 1, limit)); };
    const Rect area{std::max(rect.left, 0), std::max(rect.top, 0), clip(rect.right, ScreenWidth()),
                    clip(rect.bottom, ScreenHeight())};
    if (area.Width() <= 0 || area.Height() <= 0) return false;
    ScreenDc screen;
    if (!screen.dc) return false;
    DibCanvas canvas(screen.dc, area.Width(), area.Height());
    if (!canvas.Ok()) return false;
    // CAPTUREBLT takes layered (translucent) windows too, as the user sees them.
    if (!BitBlt(canvas.dc, 0, 0, area.Width(), area.Height(), screen.dc, area.left, area.top, SRCCOPY | CAPTUREBLT))
        return false;
    GdiFlush();
    const auto* bits = static_cast<const uint32_t*>(canvas.bits);
    const int32_t dx = area.left - rect.left, dy = area.top - rect.top;
    for (int32_t y = 0; y < area.Height(); ++y) {
        const uint32_t* from = bits + std::size_t(y) * std::size_t(area.Width());
        uint32_t* to = out.Row(dy + y) + dx;
        // BGRA in memory is 0xAARRGGBB: the top byte is undefined for the screen, so cleared.
        for (int32_t x = 0; x < area.Width(); ++x) to[x] = from[x] & 0x00FFFFFFu;
    }
    return true;
}

// The primary monitor: SendInput's absolute coordinates cover it alone (see SendInput).
int32_t Win32Desktop::ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int32_t Win32Desktop::ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

}  // namespace pz::win32
