#include "imaging/page_scale.h"

#include <algorithm>
#include <vector>

namespace pz {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// In whole units of 1/r.page of a device pixel throughout, so that 1.25 or 1496 / 848 map
// without rounding drift.
int32_t CentreToDevice(int32_t page, const ScaleRatio& r, int32_t phase) {
    return int32_t(FloorDiv(2 * int64_t(phase) + (2 * int64_t(page) + 1) * r.device, 2 * int64_t(r.page)));
}

// The first window pixel whose centre lies on the page pixel or after it.
int32_t EdgeToDevice(int32_t page, const ScaleRatio& r, int32_t phase) {
    return int32_t(FloorDiv(2 * int64_t(phase) + 2 * int64_t(page) * r.device + r.page - 1, 2 * int64_t(r.page)));
}

// The first page pixel whose centre lies at or after the window pixel's left edge.
int32_t FirstPageAt(int32_t device, const ScaleRatio& r, int32_t phase) {
    return int32_t(FloorDiv(2 * int64_t(r.page) * device - 2 * int64_t(phase) + r.device - 1, 2 * int64_t(r.device)));
}

int32_t PhaseOf(int32_t origin, const ScaleRatio& r) {
    const int64_t units = int64_t(r.page) * origin;
    return int32_t(units - r.device * FloorDiv(units, r.device));
}

bool Valid(const ScaleRatio& r) { return r.device > 0 && r.page > 0; }

}  // namespace

int32_t DeviceScale::Percent() const {
    return x.page <= 0 ? UNIT_SCALE : int32_t((2 * int64_t(UNIT_SCALE) * x.device + x.page) / (2 * int64_t(x.page)));
}

PageScale ScaleWithPageAt(const DeviceScale& scale, Point pageOrigin) {
    if (!Valid(scale.x) || !Valid(scale.y)) return {};
    return {scale, {PhaseOf(pageOrigin.x, scale.x), PhaseOf(pageOrigin.y, scale.y)}};
}

bool CornerSampledGrid(const PageScale& scale, PageScale& other) {
    // The pattern of page pixels over device pixels repeats every r.page page pixels.
    auto centresShowCorners = [](const ScaleRatio& r, int32_t phase) {
        for (int32_t page = 0; page < r.page; ++page) {
            if (int64_t(r.page) * CentreToDevice(page, r, phase) < phase + int64_t(page) * r.device) return false;
        }
        return true;
    };
    const DeviceScale& d = scale.device;
    if (d.x.device <= d.x.page || (centresShowCorners(d.x, scale.phase.x) && centresShowCorners(d.y, scale.phase.y))) {
        return false;
    }
    other = {d, {(scale.phase.x + d.x.page / 2) % d.x.device, (scale.phase.y + d.y.page / 2) % d.y.device}};
    return true;
}

Point PageToWindow(const PageScale& scale, Point page) {
    if (scale.IsUnit()) return page;
    const DeviceScale& d = scale.device;
    return {CentreToDevice(page.x, d.x, scale.phase.x), CentreToDevice(page.y, d.y, scale.phase.y)};
}

Rect PageToWindow(const PageScale& scale, const Rect& page) {
    if (scale.IsUnit()) return page;
    const DeviceScale& d = scale.device;
    return {EdgeToDevice(page.left, d.x, scale.phase.x), EdgeToDevice(page.top, d.y, scale.phase.y),
            EdgeToDevice(page.right + 1, d.x, scale.phase.x) - 1, EdgeToDevice(page.bottom + 1, d.y, scale.phase.y) - 1};
}

Rect PageAreaToWindow(const PageScale& scale, const Rect& page) {
    if (scale.IsUnit()) return page;
    const DeviceScale& d = scale.device;
    // A page pixel in from each edge, where the area has room for it.
    const int32_t inX = page.right - page.left > 2 ? 1 : 0, inY = page.bottom - page.top > 2 ? 1 : 0;
    return {EdgeToDevice(page.left + inX, d.x, scale.phase.x), EdgeToDevice(page.top + inY, d.y, scale.phase.y),
            EdgeToDevice(page.right - inX, d.x, scale.phase.x), EdgeToDevice(page.bottom - inY, d.y, scale.phase.y)};
}

Rect WindowToPage(const PageScale& scale, const Rect& window) {
    if (scale.IsUnit()) return window;
    const DeviceScale& d = scale.device;
    return {FirstPageAt(window.left, d.x, scale.phase.x), FirstPageAt(window.top, d.y, scale.phase.y),
            FirstPageAt(window.right + 1, d.x, scale.phase.x) - 1, FirstPageAt(window.bottom + 1, d.y, scale.phase.y) - 1};
}

int32_t PageLength(const PageScale& scale, int32_t deviceLength, bool vertical) {
    const ScaleRatio& r = vertical ? scale.device.y : scale.device.x;
    const int32_t phase = vertical ? scale.phase.y : scale.phase.x;
    if (deviceLength <= 0) return 0;
    return int32_t(FloorDiv(int64_t(r.page) * deviceLength - phase, r.device));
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
        columns[size_t(x)] = CentreToDevice(page.left + x, scale.device.x, scale.phase.x) - sourceAt.x;
    }
    for (int32_t y = 0; y < height; ++y) {
        const int32_t sy = CentreToDevice(page.top + y, scale.device.y, scale.phase.y) - sourceAt.y;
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
