#include "recog/text_recog.h"

#include <algorithm>

#include "imaging/capture.h"
#include "imaging/colour_analysis.h"
#include "imaging/pixel_view.h"
#include "recog/run_length.h"

namespace pz {

namespace {

bool ColumnHasInk(const Bitmap& picture, int32_t x, uint32_t ink) {
    for (int32_t y = 0; y < picture.Height(); ++y)
        if (picture.Pixel(x, y) == ink) return true;
    return false;
}

// Columns of the picture that belong to rect; a smaller picture ends the walk earlier.
int32_t ColumnCount(const Bitmap& picture, const Rect& rect) {
    // In 64 bits: the rectangle's width may not fit in 32.
    return int32_t(std::min<int64_t>(int64_t(rect.right) - rect.left + 1, picture.Width()));
}

}  // namespace

TextRecog::TextRecog(std::span<const int32_t> templates) : templates_(templates) {}

void TextRecog::SetContext(WindowHandle window, int32_t set) {
    sourceWindow = window;
    templateSet = set;
}

int32_t TextRecog::FindGlyphStart(const Bitmap& picture, const Rect& rect, int32_t start,
                                  ColorRef textColour) const {
    const uint32_t ink = XrgbOf(textColour);
    const int32_t columns = ColumnCount(picture, rect);
    int32_t x = std::max(start, 0);
    while (x < columns && ColumnHasInk(picture, x, ink)) ++x;  // the tail of the previous glyph
    while (x < columns && !ColumnHasInk(picture, x, ink)) ++x;
    return x < columns ? x - 1 : -1;
}

int32_t TextRecog::FindGlyphEnd(const Bitmap& picture, const Rect& rect, int32_t start,
                                ColorRef textColour) const {
    const uint32_t ink = XrgbOf(textColour);
    const int32_t columns = ColumnCount(picture, rect);
    for (int32_t x = std::max(start, 0); x < columns; ++x)
        if (!ColumnHasInk(picture, x, ink)) return x;
    return -1;
}

std::string TextRecog::ReadText(ImagingContext imaging, const Rect& rect, ColorRef textColour,
                                ColorRef paperColour, int32_t tolerance, int32_t step, bool trim) {
    Bitmap isolated;
    {
        Bitmap capture;
        CaptureArea(imaging, sourceWindow, rect, capture);
        IsolateColour(capture, textColour, paperColour, isolated, tolerance);
    }
    std::string text;
    ForEachGlyph(isolated, rect, textColour, step, trim,
                 [&](const Bitmap& glyph) { text += RecognizeGlyph(glyph, paperColour); });
    return text;
}

void TextRecog::ForEachGlyph(const Bitmap& isolated, const Rect& rect, ColorRef textColour, int32_t step,
                             bool trim, const std::function<void(const Bitmap& glyph)>& visit) const {
    int32_t start = 0;
    for (;;) {
        const int32_t s = FindGlyphStart(isolated, rect, start, textColour);
        const int32_t e = s < 0 ? -1 : FindGlyphEnd(isolated, rect, s + 1, textColour);
        if (e < 0) break;
        Point first{0, 0}, last{0, isolated.Height() - 1};
        if (trim) {
            const auto bottom = int32_t(std::min<int64_t>(int64_t(rect.bottom) - rect.top, isolated.Height()));
            // The isolated picture holds two colours only: an exact search finds the ink.
            const ImagingState exact;
            FindColourPixel(exact, isolated, textColour, first, s, 0, e, bottom, AXIS_ROWS, 0, false);
            FindColourPixel(exact, isolated, textColour, last, s, 0, e, bottom, AXIS_ROWS, 1, false);
        }
        Bitmap glyph;
        CropBitmap(isolated, Rect{s, first.y, e, last.y}, glyph);
        visit(glyph);
        // A step below 1 could lead back to the same glyph for ever: always move on.
        start = std::max(e + step - 1, s + 1);
    }
}

char TextRecog::RecognizeGlyph(const Bitmap& glyph, ColorRef paperColour) const {
    if (set_.Id() != templateSet) set_ = TemplateSet(templates_, templateSet);
    return set_.BestMatch(DescribeGlyph(glyph, paperColour));
}

}  // namespace pz
