#include "screen/click_fence.h"

#include "input/mouse_input.h"
#include "platform/window_classes.h"
#include "screen/window_geometry.h"
#include "screen/window_services.h"

namespace pz {

namespace {

bool Inside(const Rect& r, Point p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

bool Within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom && inner.right > inner.left && inner.bottom > inner.top;
}

}  // namespace

void ClickFence::Seal(WindowHandle window, const Rect& outer, uint32_t tick) {
    seal_ = ReadSeal{window, outer, tick};
}

bool ClickFence::Open(WindowHandle window, bool playHint) {
    playHint_ = playHint;
    if (seal_.window == 0 || seal_.window != window || !FindPage()) {
        Break();
        return false;
    }
    return true;
}

// The page child a browser shows its page in; the backends without one stand one in. A
// browser whose page cannot be found (its toolbar hidden, say) offers nothing to click.
bool ClickFence::FindPage() {
    const WindowHandle w = seal_.window;
    for (const char* pageClass : {PAGE_CLASS, FIREFOX_CLASS}) {
        const WindowHandle page = FindChildWindowByClass(desktop_, w, {pageClass}, {}, true);
        if (page != 0) return desktop_.WindowRect(page, page_) && Within(page_, seal_.outer);
    }
    const std::string cls = desktop_.ClassName(w);
    for (const char* browser : {CHROME_CLASS, FIREFOX_CLASS}) {
        if (cls.find(browser) != std::string::npos) return false;
    }
    page_ = seal_.outer;
    return true;
}

bool ClickFence::Admits(Point windowPoint, uint32_t busyMs) {
    const WindowHandle w = seal_.window;
    Rect now;
    if (w == 0 || !desktop_.WindowRect(w, now) || !(now == seal_.outer) || !desktop_.IsVisible(w) ||
        desktop_.IsMinimised(w)) {
        return false;
    }
    if (desktop_.TickCount() - seal_.tick + busyMs > READ_MAX_AGE_MS) return false;
    const Point at{now.left + windowPoint.x, now.top + windowPoint.y};
    if (!Inside(page_, at) || !Inside({0, 0, desktop_.ScreenWidth(), desktop_.ScreenHeight()}, at)) return false;
    if (TopLevelAncestor(desktop_, desktop_.WindowFromPoint(at)) != w) return false;
    return playHint_ || desktop_.ForegroundWindow() == w;
}

bool ClickFence::Click(Point windowPoint, uint32_t restoreDelay, uint32_t holdTime) {
    // The click's own hold and restore count against the reading's age.
    constexpr uint32_t HOLD_SPREAD = 7;
    if (!Admits(windowPoint, holdTime + HOLD_SPREAD + restoreDelay)) {
        Break();
        return false;
    }
    return ClickAt(desktop_, random_, seal_.window, windowPoint.x, windowPoint.y, MOUSE_LEFT, true, restoreDelay, 0,
                   holdTime);
}

bool ClickFence::ClickIn(const Rect& r, uint32_t restoreDelay, uint32_t holdTime) {
    if (r.right <= r.left || r.bottom <= r.top) return false;
    const int32_t x = r.left + random_.Below(r.right - r.left);
    const int32_t y = r.top + random_.Below(r.bottom - r.top);
    return Click({x, y}, restoreDelay, holdTime);
}

}  // namespace pz
