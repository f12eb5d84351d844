#include "screen/window_place.h"

#include <algorithm>
#include <string>

namespace pz {

namespace {

bool IsBrowser(const std::string& cls) {
    for (const char* name : {"Chrome_WidgetWin_1", "MozillaWindowClass", "IEFrame"}) {
        if (cls.find(name) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

std::optional<Point> PlaceBesideLargestBrowser(Desktop& desktop, int32_t width, int32_t height) {
    Rect largest;
    int64_t largestArea = 0;
    for (WindowHandle w : desktop.TopLevelWindows()) {
        Rect r;
        if (!desktop.IsVisible(w) || desktop.IsMinimised(w) || !desktop.IsNormalTopLevel(w) ||
            desktop.IsOwnWindow(w) || !IsBrowser(desktop.ClassName(w)) || !desktop.WindowRect(w, r)) {
            continue;
        }
        const int64_t area = int64_t(r.Width()) * r.Height();
        if (area > largestArea) {
            largestArea = area;
            largest = r;
        }
    }
    if (largestArea == 0) return std::nullopt;
    const int32_t screenWidth = desktop.ScreenWidth(), screenHeight = desktop.ScreenHeight();
    // Level with the browser's top, or across from its left edge, kept on the screen.
    const int32_t y = std::clamp(largest.top, 0, std::max(0, screenHeight - height));
    const int32_t x = std::clamp(largest.left, 0, std::max(0, screenWidth - width));
    if (largest.right + width <= screenWidth) return Point{largest.right, y};
    if (largest.left - width >= 0) return Point{largest.left - width, y};
    if (largest.bottom + height <= screenHeight) return Point{x, largest.bottom};
    if (largest.top - height >= 0) return Point{x, largest.top - height};
    return std::nullopt;
}

}  // namespace pz
