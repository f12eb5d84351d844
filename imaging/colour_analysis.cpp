#include "imaging/colour_analysis.h"

#include <algorithm>

#include "imaging/capture.h"
#include "imaging/pixel_view.h"

namespace pz {

namespace {

template <class View>
int32_t CountMatches(const View& view, uint32_t colour, int32_t t) {
    int32_t count = 0;
    for (int32_t y = 0; y < view.height; ++y)
        for (int32_t x = 0; x < view.width; ++x) count += WithinTolerance(view.At(x, y), colour, t);
    return count;
}

template <class View>
bool FindPixel(int32_t tolerance, const View& view, uint32_t colour, Point& out, Rect area, int32_t axis,
               int32_t fromEnd, bool inclusive) {
    const int32_t w = view.width, h = view.height;
    if (inclusive) {
        area.right = area.right + 1;
        area.bottom = area.bottom + 1;
    }
    // Negative left or top would read before the picture: they start at its edge instead.
    const int32_t x0 = std::clamp(area.left, 0, w), x1 = std::min(area.right, w);
    const int32_t y0 = std::clamp(area.top, 0, h), y1 = std::min(area.bottom, h);
    if (x0 == w || y0 == h) return false;
    out = Point{-1, -1};
    const int32_t t = View::EXACT ? 0 : tolerance;
    auto qualifies = [&](int32_t x, int32_t y) { return WithinTolerance(view.At(x, y), colour, t); };

    if (axis == AXIS_COLUMNS && (fromEnd == 0 || fromEnd == 1)) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x)
                if (qualifies(x, y) && (out.x == -1 || (fromEnd ? x > out.x : x < out.x))) out = {x, y};
    } else if (axis == AXIS_ROWS && (fromEnd == 0 || fromEnd == 1)) {
        const int32_t first = fromEnd ? y1 - 1 : y0, last = fromEnd ? y0 - 1 : y1;
        const int32_t dy = fromEnd ? -1 : 1;
        for (int32_t y = first; y != last && out.x == -1; y += dy)
            for (int32_t x = x0; x < x1; ++x)
                if (qualifies(x, y)) {
                    out = {x, y};
                    break;
                }
    }
    return out.x != -1;
}

int32_t IsolateInto(const Bitmap& source, ColorRef keep, ColorRef other, Bitmap& result,
                    int32_t tolerance) {
    const uint32_t k = XrgbOf(keep), o = XrgbOf(other);
    // Every pixel is written, so a result of the right size is written over where it is.
    if (result.Width() != source.Width() || result.Height() != source.Height()) {
        result = Bitmap(source.Width(), source.Height());
    }
    int32_t kept = 0;
    for (int32_t y = 0; y < source.Height(); ++y) {
        const uint32_t* src = source.Row(y);
        uint32_t* dst = result.Row(y);
        for (int32_t x = 0; x < source.Width(); ++x) {
            const bool near = WithinTolerance(src[x], k, tolerance);
            kept += near;
            dst[x] = near ? k : o;
        }
    }
    return kept;
}

}  // namespace

bool IsolateColour(const Bitmap& source, ColorRef keep, ColorRef other, Bitmap& result,
                   int32_t tolerance) {
    return IsolateInto(source, keep, other, result, tolerance) > 0;
}

int32_t CountColourMatches(const Bitmap& bitmap, ColorRef colour, int32_t tolerance) {
    return CountMatches(XrgbView::Of(bitmap), XrgbOf(colour), tolerance);
}

int32_t CountColourMatches(const CxImage& image, ColorRef colour, int32_t tolerance) {
    if (!image.Block()) return 0;
    if (image.HasPalette()) return CountMatches(PaletteView::Of(image), XrgbOf(colour), tolerance);
    return CountColourMatches(image.ToBitmap(), colour, tolerance);
}

int32_t CountColourPixels(ImagingContext imaging, WindowHandle window, ColorRef colour, const Rect& rect,
                          int32_t tolerance) {
    Bitmap capture;
    CaptureArea(imaging, window, rect, capture);
    return CountColourMatches(capture, colour, tolerance);
}

bool FindColourPixel(const ImagingState& imaging, const Bitmap& bitmap, ColorRef colour, Point& out,
                     int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t axis, int32_t fromEnd,
                     bool inclusive) {
    return FindPixel(imaging.matchTolerance, XrgbView::Of(bitmap), XrgbOf(colour), out, Rect{left, top, right, bottom}, axis,
                     fromEnd, inclusive);
}



int32_t IsolateColour(CxImage& image, ColorRef keep, ColorRef other, int32_t tolerance) {
    if (!image.Block()) return 0;
    if (!image.HasPalette()) {
        Bitmap isolated;
        const int32_t kept = IsolateInto(image.ToBitmap(), keep, other, isolated, tolerance);
        image.CreateFromBitmap(isolated);
        return kept;
    }
    const PaletteView view = PaletteView::Of(image);
    const uint32_t k = XrgbOf(keep);
    int32_t kept = 0;
    for (int32_t y = 0; y < view.height; ++y)
        for (int32_t x = 0; x < view.width; ++x) {
            const bool near = WithinTolerance(view.At(x, y), k, tolerance);
            kept += near;
            image.PutPixelColor(x, view.height - 1 - y, near ? keep : other);
        }
    return kept;
}

}  // namespace pz
