#include "screen/window_geometry.h"

#include <cmath>

namespace pz {

bool IsPointInWindow(WindowHandle window, int32_t x, int32_t y) {
    Rect w;
    if (!ActiveDesktop()->WindowRect(window, w)) return false;
    return x >= 0 && x <= w.right - w.left && y >= 0 && y <= w.bottom - w.top;
}

WindowHandle TopLevelAncestor(WindowHandle window) {
    if (window == 0) return 0;
    Desktop& desktop = *ActiveDesktop();
    WindowHandle root = desktop.DesktopWindow();
    for (;;) {
        WindowHandle parent = desktop.Parent(window);
        if (parent == 0 || parent == root) return window;
        window = parent;
    }
}

Point RectCentre(const Rect& rect) {
    return Point{rect.left + (rect.right - rect.left + 1) / 2,
                 rect.top + (rect.bottom - rect.top + 1) / 2};
}

float PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // The sum of squares is a 32-bit integer, as the mouse-hold test expects; it is formed
    // unsigned so that a wrap (beyond 46340 pixels) is defined rather than undefined.
    uint32_t dx = uint32_t(x2) - uint32_t(x1), dy = uint32_t(y2) - uint32_t(y1);
    return std::sqrt(float(int32_t(dx * dx + dy * dy)));
}

}  // namespace pz
