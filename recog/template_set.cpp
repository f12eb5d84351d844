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

namespace {

// The least overlap that scores `target`; more than the smaller ink when none does.
int32_t OverlapNeeded(int32_t target, int32_t inkA, int32_t inkB) {
    const int32_t most = std::max(inkA, inkB);
    int32_t overlap = std::max(0, int32_t(int64_t(target) * most / 100) - 1);
    while (overlap <= most && OverlapScore(overlap, inkA, inkB) < target) ++overlap;
    return overlap;
}

}  // namespace

char TemplateSet::BestMatch(const GlyphDescription& glyph) const {
    const std::vector<int32_t> inkFromRow = InkFromRow(glyph);
    const int32_t glyphInk = inkFromRow.front();
    char best = '.';
    int32_t bestScore = 0;
    for (const Template& t : templates_) {
        // Only a score above the best so far and at the threshold changes the answer, so a
        // template is given up once the rest of the glyph's ink cannot bring it there.
        const int32_t needed = OverlapNeeded(std::max(threshold_, bestScore + 1), glyphInk, t.ink);
        if (needed > std::min(glyphInk, t.ink)) continue;
        const int32_t overlap = InkOverlap(glyph.data(), t.rows, &inkFromRow, needed);
        const int32_t score = OverlapScore(overlap, glyphInk, t.ink);
        if (score >= threshold_ && score > bestScore) {
            best = t.character;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace pz
