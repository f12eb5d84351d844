#pragma once
// Reads the letters drawn in a rectangle of a window: keep only the pixels near the text
// colour, cut the picture into glyphs at blank columns, describe each glyph as rows of run
// lengths and compare that with the run-length templates of one template set.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "imaging/imaging_state.h"
#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/geometry.h"
#include "recog/glyph_templates.h"
#include "recog/template_set.h"

namespace pz {

class TextRecog {
public:
    // Tests hand in tables of their own; the program reads the generated one.
    explicit TextRecog(std::span<const int32_t> templates = {GlyphTemplates, GlyphTemplatesSize});
    virtual ~TextRecog() = default;

    void SetContext(WindowHandle window, int32_t set);
    // One character per glyph from left to right, '.' for a glyph no template matches.
    // rect is in window coordinates of sourceWindow and includes its right column and bottom row.
    std::string ReadText(ImagingContext imaging, const Rect& rect, ColorRef textColour, ColorRef paperColour, int32_t tolerance,
                         int32_t step, bool trim);
    // Cuts an isolated picture of rect into glyph bitmaps, left to right, as ReadText does.
    void ForEachGlyph(const Bitmap& isolated, const Rect& rect, ColorRef textColour, int32_t step, bool trim,
                      const std::function<void(const Bitmap& glyph)>& visit) const;
    char RecognizeGlyph(const Bitmap& glyph, ColorRef paperColour) const;
    // Columns of the picture of rect (0 is rect.left); -1 at the right edge.
    int32_t FindGlyphStart(const Bitmap& picture, const Rect& rect, int32_t start, ColorRef textColour) const;
    int32_t FindGlyphEnd(const Bitmap& picture, const Rect& rect, int32_t start, ColorRef textColour) const;

    WindowHandle sourceWindow = 0;
    int32_t templateSet = 0;

private:
    std::span<const int32_t> templates_;
    // The parsed set last used; rebuilt when templateSet changes.
    mutable TemplateSet set_;
};

}  // namespace pz
