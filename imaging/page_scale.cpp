#include "imaging/page_scale.h"

#include <algorithm>
#include <vector>

namespace pz {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// In whole hundredths throughout, so that 1.25 or 1.75 map without rounding drift.
int32_t CentreToDevice(int32_t page, int32_t percent, int32_t phase) {
    return int32_t(FloorDiv(2 * int64_t(phase) + (2 * int64_t(page) + 1) * percent, 200));
}

// The first window pixel whose centre lies on the page pixel or after it.
int32_t EdgeToDevice(int32_t page, int32_t percent, int32_t phase) {
    return int32_t(FloorDiv(2 * int64_t(phase) + 2 * int64_t(page) * percent - 100 + 199, 200));
}

int32_t PhaseOf(int32_t origin, int32_t percent) {
    const int64_t hundredths = 100 * int64_t(origin);
    return int32_t(hundredths - percent * FloorDiv(hundredths, percent));
}

}  // namespace

PageScale ScaleWithPageAt(int32_t percent, Point pageOrigin) {
    if (percent <= 0) percent = UNIT_SCALE;
    return {percent, {PhaseOf(pageOrigin.x, percent), PhaseOf(pageOrigin.y, percent)}};
}

bool CornerSampledGrid(const PageScale& scale, PageScale& other) {
    // The pattern of page pixels over device pixels repeats within a hundred page pixels.
    auto centresShowCorners = [&](int32_t phase) {
        for (int32_t page = 0; page < 100; ++page) {
            if (100 * int64_t(CentreToDevice(page, scale.percent, phase)) < phase + int64_t(page) * scale.percent) return false;
        }
        return true;
    };
    if (scale.percent <= UNIT_SCALE || (centresShowCorners(scale.phase.x) && centresShowCorners(scale.phase.y))) return false;
    other = {scale.percent, {(scale.phase.x + 50) % scale.percent, (scale.phase.y + 50) % scale.percent}};
    return true;
}

Point PageToWindow(const PageScale& scale, Point page) {
    if (scale.IsUnit()) return page;
    return {CentreToDevice(page.x, scale.percent, scale.phase.x), CentreToDevice(page.y, scale.percent, scale.phase.y)};
}

Rect PageToWindow(const PageScale& scale, const Rect& page) {
    if (scale.IsUnit()) return page;
    const int32_t p = scale.percent;
    return {EdgeToDevice(page.left, p, scale.phase.x), EdgeToDevice(page.top, p, scale.phase.y),
            EdgeToDevice(page.right + 1, p, scale.phase.x) - 1, EdgeToDevice(page.bottom + 1, p, scale.phase.y) - 1};
}

Rect PageAreaToWindow(const PageScale& scale, const Rect& page) {
    if (scale.IsUnit()) return page;
    const int32_t p = scale.percent;
    // A page pixel in from each edge, where the area has room for it.
    const int32_t inX = page.right - page.left > 2 ? 1 : 0, inY = page.bottom - page.top > 2 ? 1 : 0;
    return {EdgeToDevice(page.left + inX, p, scale.phase.x), EdgeToDevice(page.top + inY, p, scale.phase.y),
            EdgeToDevice(page.right - inX, p, scale.phase.x), EdgeToDevice(page.bottom - inY, p, scale.phase.y)};
}

Rect WindowToPage(const PageScale& scale, const Rect& window) {
    if (scale.IsUnit()) return window;
    // The first page pixel whose centre lies at or after a window pixel, in whole hundredths.
    auto first = [&](int32_t device, int32_t phase) {
        return int32_t(FloorDiv(200 * int64_t(device) - 2 * int64_t(phase) - scale.percent + 2 * scale.percent - 1,
                                2 * int64_t(scale.percent)));
    };
    return {first(window.left, scale.phase.x), first(window.top, scale.phase.y),
            first(window.right + 1, scale.phase.x) - 1, first(window.bottom + 1, scale.phase.y) - 1};
}

int32_t PageLength(const PageScale& scale, int32_t deviceLength, bool vertical) {
    const int32_t phase = vertical ? scale.phase.y : scale.phase.x;
    if (deviceLength <= 0) return 0;
    return int32_t(FloorDiv(100 * int64_t(deviceLength) - phase, scale.percent));
}

namespace {

// Writes the page rectangle into out with its top-left page pixel at outAt; the rectangle
// must lie inside out there.
void ResampleInto(const Bitmap& source, Point sourceAt, const PageScale& scale, const Rect& page, Bitmap& out,
                  Point outAt) {
    const int32_t width = page.right - page.left + 1, height = page.bottom - page.top + 1;
    if (width <= 0 || height <= 0) return;
    std::vector<int32_t> columns(static_cast<size_t>(width));
    for (int32_t x = 0; x < width; ++x) {
        columns[size_t(x)] = CentreToDevice(page.left + x, scale.percent, scale.phase.x) - sourceAt.x;
    }
    for (int32_t y = 0; y < height; ++y) {
        const int32_t sy = CentreToDevice(page.top + y, scale.percent, scale.phase.y) - sourceAt.y;
        uint32_t* to = out.Row(outAt.y + y) + outAt.x;
        if (sy < 0 || sy >= source.Height()) {
            std::fill(to, to + width, 0u);
            continue;
        }
        const uint32_t* from = source.Row(sy);
        for (int32_t x = 0; x < width; ++x) {
            const int32_t sx = columns[size_t(x)];
            to[x] = sx >= 0 && sx < source.Width() ? from[sx] : 0u;
        }
    }
}

Rect WholePage(const Bitmap& window, const PageScale& scale) {
    return {0, 0, PageLength(scale, window.Width(), false) - 1, PageLength(scale, window.Height(), true) - 1};
}

}  // namespace

void ResamplePageArea(const Bitmap& source, Point sourceAt, const PageScale& scale, const Rect& page, Bitmap& out) {
    const int32_t width = page.right - page.left + 1, height = page.bottom - page.top + 1;
    // A picture of the size already there is written over: no allocation on every call.
    if (out.Width() != width || out.Height() != height) out = Bitmap(width, height);
    if (out.IsNull()) return;
    ResampleInto(source, sourceAt, scale, page, out, {0, 0});
}

void ResampleWindowAreas(const Bitmap& window, const PageScale& scale, std::initializer_list<Rect> areas, Bitmap& out) {
    const Rect whole = WholePage(window, scale);
    if (out.Width() != whole.right + 1 || out.Height() != whole.bottom + 1) out = Bitmap(whole.right + 1, whole.bottom + 1);
    if (out.IsNull()) return;
    for (const Rect& area : areas) {
        const Rect r{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, whole.right),
                     std::min(area.bottom, whole.bottom)};
        if (r.right >= r.left && r.bottom >= r.top) ResampleInto(window, {0, 0}, scale, r, out, {r.left, r.top});
    }
}

void ResampleWindow(const Bitmap& window, const PageScale& scale, Bitmap& out) {
    ResamplePageArea(window, {0, 0}, scale, WholePage(window, scale), out);
}

Bitmap ResampleWindow(const Bitmap& window, const PageScale& scale) {
    Bitmap page;
    ResampleWindow(window, scale, page);
    return page;
}

}  // namespace pz
