#include "screen/click_fence.h"

#include "input/mouse_input.h"
#include "platform/desktop.h"
#include "platform/window_classes.h"
#include "screen/window_geometry.h"
#include "screen/window_services.h"

namespace pz {

namespace {

bool Inside(const Rect& r, Point p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The piece of the page looked at before each press: LOOK_HALF page pixels each way from
// the anchor. A pixel differs when a channel is off by more than LOOK_TOLERANCE (a
// browser's drawing varies a little); the piece differs when more than one pixel in
// LOOK_SHARE does.
constexpr int32_t LOOK_HALF = 10;
constexpr int32_t LOOK_TOLERANCE = 32;
constexpr int32_t LOOK_SHARE = 10;
// Longer than a loaded browser takes to act on a key.
constexpr uint32_t KEY_QUIET_MS = 300;

bool ChannelsNear(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16}) {
        const int32_t d = int32_t((a >> shift) & 0xFFu) - int32_t((b >> shift) & 0xFFu);
        if (d > LOOK_TOLERANCE || d < -LOOK_TOLERANCE) return false;
    }
    return true;
}

bool Alike(const Bitmap& a, const Bitmap& b) {
    if (a.IsNull() || a.Width() != b.Width() || a.Height() != b.Height()) return false;
    int32_t differing = 0;
    for (int32_t y = 0; y < a.Height(); ++y) {
        for (int32_t x = 0; x < a.Width(); ++x) differing += !ChannelsNear(a.Pixel(x, y), b.Pixel(x, y));
    }
    return differing * LOOK_SHARE <= a.Width() * a.Height();
}

std::string PageName(const std::string& title) { return title.substr(0, title.find_first_of("0123456789")); }

bool Within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom && inner.right > inner.left && inner.bottom > inner.top;
}

}  // namespace

void ClickFence::Seal(const Reading& reading, const Bitmap& pagePicture, const PageScale& scale, Point anchor) {
    const std::string pageName = PageName(reading.title);
    const bool renamed = reading.window == namedWindow_ && pageName != lastPageName_;
    namedWindow_ = reading.window;
    lastPageName_ = pageName;
    const Rect area{anchor.x - LOOK_HALF, anchor.y - LOOK_HALF, anchor.x + LOOK_HALF - 1, anchor.y + LOOK_HALF - 1};
    // A title naming another page, or a piece not wholly in the picture to look for: no seal.
    const bool inPicture =
        area.left >= 0 && area.top >= 0 && area.right < pagePicture.Width() && area.bottom < pagePicture.Height();
    if (renamed || !inPicture || !CropCapture(pagePicture, area, look_)) {
        Break();
        return;
    }
    seal_ = ReadSeal{reading.window, reading.outer, reading.tick, pageName, scale, area};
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
    if (!Young(busyMs)) return false;
    const Point at{now.left + windowPoint.x, now.top + windowPoint.y};
    if (!Inside(page_, at) || !Inside({0, 0, desktop_.ScreenWidth(), desktop_.ScreenHeight()}, at)) return false;
    if (TopLevelAncestor(desktop_, desktop_.WindowFromPoint(at)) != w) return false;
    return playHint_ || desktop_.ForegroundWindow() == w;
}

bool ClickFence::Young(uint32_t busyMs) const { return desktop_.TickCount() - seal_.tick + busyMs <= READ_MAX_AGE_MS; }

// The screen where the piece lay when the reading was taken, in page pixels, against the
// reading's own picture of it.
bool ClickFence::PageShowsTheReading() {
    if (seal_.window == 0) return false;
    const Rect device = PageToWindow(seal_.scale, seal_.lookArea);
    const Rect onScreen{seal_.outer.left + device.left, seal_.outer.top + device.top, seal_.outer.left + device.right,
                        seal_.outer.top + device.bottom};
    if (!desktop_.CaptureScreen(onScreen, lookDevice_)) return false;
    ResamplePageArea(lookDevice_, {device.left, device.top}, seal_.scale, seal_.lookArea, lookPage_);
    return Alike(lookPage_, look_);
}

// A title without a name (it starts with a digit, or there is none) tells nothing.
bool ClickFence::TitleNamesTheReading() {
    return seal_.pageName.empty() || PageName(desktop_.Title(seal_.window)) == seal_.pageName;
}

bool ClickFence::KeyboardQuiet() {
    const uint32_t now = desktop_.TickCount();
    if (desktop_.IsAsyncKeyDown(VirtualKey::Control)) {
        controlSeen_ = true;
        controlSeenTick_ = now;
        return false;
    }
    return !controlSeen_ || now - controlSeenTick_ >= KEY_QUIET_MS;
}

bool ClickFence::Click(Point windowPoint, uint32_t restoreDelay, uint32_t holdTime) {
    // The click's own hold and restore count against the reading's age.
    constexpr uint32_t HOLD_SPREAD = 7;
    const uint32_t busy = holdTime + HOLD_SPREAD + restoreDelay;
    // The keyboard and the look (a capture, the slowest check) come first; the window at the
    // point and the title are checked again with the pointer already there, so that nothing but
    // the press follows them (the round trips before bring the server's news of the title).
    if (!KeyboardQuiet() || !PageShowsTheReading() || !Admits(windowPoint, busy) || !TitleNamesTheReading()) {
        Break();
        return false;
    }
    const auto last = [&] { return Admits(windowPoint, busy) && TitleNamesTheReading(); };
    if (ClickAt(desktop_, random_, seal_.window, windowPoint.x, windowPoint.y, MOUSE_LEFT, true, restoreDelay, 0,
                holdTime, last)) {
        return true;
    }
    Break();
    return false;
}

bool ClickFence::ClickIn(const Rect& r, uint32_t restoreDelay, uint32_t holdTime) {
    if (r.right <= r.left || r.bottom <= r.top) return false;
    const int32_t x = r.left + random_.Below(r.right - r.left);
    const int32_t y = r.top + random_.Below(r.bottom - r.top);
    return Click({x, y}, restoreDelay, holdTime);
}

}  // namespace pz
