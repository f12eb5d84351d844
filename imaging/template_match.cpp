#include "imaging/template_match.h"

#include "imaging/capture.h"
#include "imaging/pixel_view.h"
#include "imaging/resources.h"
#include "imaging/template_search.h"

namespace pz {

namespace {

Point Centre(Point topLeft, int32_t width, int32_t height) {
    return {topLeft.x + width / 2, topLeft.y + height / 2};
}

bool MatchViews(int32_t tolerance, const XrgbView& area, const XrgbView& tmpl, int32_t budget, Point& out) {
    Point topLeft;
    if (!SearchTemplate(area, tmpl, tolerance, budget, topLeft)) return false;
    out = Centre(topLeft, tmpl.width, tmpl.height);
    return true;
}

// Palette images: exact colours, and the first mismatch ends a candidate.
template <class AreaView, class TemplateView>
bool MatchExactly(const AreaView& area, const TemplateView& tmpl, Point& out) {
    if (tmpl.width > area.width || tmpl.height > area.height) return false;
    for (int32_t y = 0; y + tmpl.height <= area.height; ++y)
        for (int32_t x = 0; x + tmpl.width <= area.width; ++x)
            if (CandidateFits(area, tmpl, x, y, 0, 0)) {
                out = Centre({x, y}, tmpl.width, tmpl.height);
                return true;
            }
    return false;
}

bool MatchImages(const ImagingState& imaging, const CxImage& area, const CxImage& tmpl, Point& out, int32_t percent, bool approx) {
    if (!area.Block() || !tmpl.Block()) return false;
    if (area.HasPalette() && tmpl.HasPalette())
        return MatchExactly(PaletteView::Of(area), PaletteView::Of(tmpl), out);
    const Bitmap areaBitmap = area.ToBitmap();
    const Bitmap tmplBitmap = tmpl.ToBitmap();
    if (area.HasPalette()) return MatchExactly(PaletteView::Of(area), XrgbView::Of(tmplBitmap), out);
    if (tmpl.HasPalette()) return MatchExactly(XrgbView::Of(areaBitmap), PaletteView::Of(tmpl), out);
    return approx ? MatchTemplateApprox(imaging, areaBitmap, tmplBitmap, out, percent)
                  : MatchTemplate(imaging, areaBitmap, tmplBitmap, out);
}

// The area of (window, rect) without copying when it lies inside the snapshot; otherwise
// a capture, kept alive in `capture`.
XrgbView AreaOf(ImagingContext imaging, WindowHandle window, const Rect& rect, Bitmap& capture) {
    Desktop* desktop = imaging.desktop;
    const Bitmap& snapshot = imaging.state.windowSnapshot;
    const bool onScreen = desktop && window == desktop->DesktopWindow();
    if (!onScreen && rect.left >= 0 && rect.top >= 0 && rect.left <= rect.right &&
        rect.top <= rect.bottom && rect.right < snapshot.Width() && rect.bottom < snapshot.Height()) {
        return {snapshot.Row(rect.top) + rect.left, snapshot.Width(), rect.right - rect.left + 1,
                rect.bottom - rect.top + 1};
    }
    CaptureArea(imaging, window, rect, capture);
    return XrgbView::Of(capture);
}

bool FindInArea(ImagingContext imaging, WindowHandle window, const Bitmap& tmpl, Point& out, const Rect& rect,
                int32_t budget) {
    Bitmap capture;
    const XrgbView area = AreaOf(imaging, window, rect, capture);
    if (!area.pixels || tmpl.IsNull()) return false;
    if (!MatchViews(imaging.state.matchTolerance, area, XrgbView::Of(tmpl), budget, out)) return false;
    out.x += rect.left;
    out.y += rect.top;
    return true;
}

// The template's pixels off by more than tolerance at top-left (x, y), counted up to limit.
int32_t Mismatches(const XrgbView& area, const XrgbView& tmpl, int32_t x, int32_t y, int32_t tolerance, int32_t limit) {
    int32_t misses = 0;
    for (int32_t r = 0; r < tmpl.height && misses < limit; ++r)
        for (int32_t c = 0; c < tmpl.width; ++c)
            if (!WithinTolerance(area.At(x + c, y + r), tmpl.At(c, r), tolerance)) ++misses;
    return misses;
}

// Moves found (a centre in the area's coordinates) to the best fit near it.
void Settle(const XrgbView& area, const XrgbView& tmpl, int32_t tolerance, Point& found) {
    const Point first{found.x - tmpl.width / 2, found.y - tmpl.height / 2};
    Point best = first;
    int32_t fewest = Mismatches(area, tmpl, first.x, first.y, tolerance, tmpl.width * tmpl.height);
    for (int32_t y = first.y - SETTLE_REACH; y <= first.y + SETTLE_REACH && fewest > 0; ++y) {
        for (int32_t x = first.x - SETTLE_REACH; x <= first.x + SETTLE_REACH && fewest > 0; ++x) {
            if (x < 0 || y < 0 || x + tmpl.width > area.width || y + tmpl.height > area.height) continue;
            const int32_t misses = Mismatches(area, tmpl, x, y, tolerance, fewest);
            if (misses < fewest) {
                fewest = misses;
                best = {x, y};
            }
        }
    }
    found = Centre(best, tmpl.width, tmpl.height);
}

int32_t BudgetFor(const Bitmap& tmpl, int32_t percent) {
    return MismatchBudget(percent, tmpl.Width() * tmpl.Height());
}

}  // namespace

int32_t MismatchBudget(int32_t percent, int32_t templatePixels) {
    return int32_t(float(percent) / 100.0f * float(templatePixels));
}

bool MatchTemplate(const ImagingState& imaging, const Bitmap& area, const Bitmap& tmpl, Point& out) {
    if (area.IsNull() || tmpl.IsNull()) return false;
    return MatchViews(imaging.matchTolerance, XrgbView::Of(area), XrgbView::Of(tmpl), 0, out);
}

bool MatchTemplateApprox(const ImagingState& imaging, const Bitmap& area, const Bitmap& tmpl, Point& out,
                         int32_t percent) {
    if (area.IsNull() || tmpl.IsNull()) return false;
    return MatchViews(imaging.matchTolerance, XrgbView::Of(area), XrgbView::Of(tmpl), BudgetFor(tmpl, percent),
                      out);
}

bool MatchTemplate(const ImagingState& imaging, const CxImage& area, const CxImage& tmpl, Point& out) {
    return MatchImages(imaging, area, tmpl, out, 0, false);
}

bool MatchTemplateApprox(const ImagingState& imaging, const CxImage& area, const CxImage& tmpl, Point& out,
                         int32_t percent) {
    return MatchImages(imaging, area, tmpl, out, percent, true);
}

bool FindTemplateBitmap(ImagingContext imaging, WindowHandle window, const Bitmap& tmpl, Point& out,
                        const Rect& rect) {
    return FindInArea(imaging, window, tmpl, out, rect, 0);
}

bool FindTemplateBitmapApprox(ImagingContext imaging, WindowHandle window, const Bitmap& tmpl, Point& out,
                              const Rect& rect, int32_t percent) {
    return FindInArea(imaging, window, tmpl, out, rect, BudgetFor(tmpl, percent));
}

bool FindTemplate(ImagingContext imaging, WindowHandle window, uint16_t id, Point& out, const Rect& rect) {
    return FindTemplateBitmap(imaging, window, TemplatePicture(imaging.state, id), out, rect);
}

bool FindTemplateApprox(ImagingContext imaging, WindowHandle window, uint16_t id, Point& out,
                        const Rect& rect, int32_t percent) {
    return FindTemplateBitmapApprox(imaging, window, TemplatePicture(imaging.state, id), out, rect, percent);
}

bool FindTemplateApproxSettled(ImagingContext imaging, WindowHandle window, uint16_t id, Point& out,
                               const Rect& rect, int32_t percent) {
    const Bitmap tmpl = TemplatePicture(imaging.state, id);
    Bitmap capture;
    const XrgbView area = AreaOf(imaging, window, rect, capture);
    if (!area.pixels || tmpl.IsNull()) return false;
    const XrgbView t = XrgbView::Of(tmpl);
    Point found;
    if (!MatchViews(imaging.state.matchTolerance, area, t, BudgetFor(tmpl, percent), found)) return false;
    Settle(area, t, imaging.state.matchTolerance, found);
    out = {found.x + rect.left, found.y + rect.top};
    return true;
}

}  // namespace pz
