#include "recog/template_set.h"

#include <algorithm>

#include "recog/glyph_templates.h"

namespace pz {

TemplateSet::TemplateSet(std::span<const int32_t> table, int32_t id) : id_(id) {
    const auto header = std::find(table.begin(), table.end(), id);
    if (table.end() - header < 3) return;
    threshold_ = header[1];
    // A template ends at its negative character code; a truncated table ends the set early.
    for (auto it = header + 3; it != table.end() && *it != TEMPLATE_SET_END;) {
        const auto code = std::find_if(it, table.end(), [](int32_t v) { return v < 0; });
        if (code == table.end()) break;
        templates_.push_back({&*it, InkOf(&*it), TemplateCharacter(*code)});
        it = code + 1;
    }
}

char TemplateSet::BestMatch(const GlyphDescription& glyph) const {
    const int32_t glyphInk = InkOf(glyph.data());
    char best = '.';
    int32_t bestScore = 0;
    for (const Template& t : templates_) {
        // The overlap can be no larger than the smaller ink: skip templates that cannot win.
        const int32_t bound = OverlapScore(std::min(glyphInk, t.ink), glyphInk, t.ink);
        if (bound < threshold_ || bound <= bestScore) continue;
        const int32_t score = OverlapScore(InkOverlap(glyph.data(), t.rows), glyphInk, t.ink);
        if (score >= threshold_ && score > bestScore) {
            best = t.character;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace pz
