#pragma once
// One template set of a glyph table, parsed once: where each template's rows start, its ink
// and its character.
#include <cstdint>
#include <span>
#include <vector>

#include "recog/run_length.h"

namespace pz {

class TemplateSet {
public:
    TemplateSet() = default;
    // The set whose id is the first value of the table equal to `id`; empty when there is none.
    TemplateSet(std::span<const int32_t> table, int32_t id);

    int32_t Id() const { return id_; }
    int32_t Threshold() const { return threshold_; }
    std::size_t Size() const { return templates_.size(); }
    // The character of the best-scoring template at or above the threshold, the earliest on a
    // tie; '.' when none reaches it.
    char BestMatch(const GlyphDescription& glyph) const;

private:
    struct Template {
        const int32_t* rows;
        int32_t ink;
        char character;
    };
    int32_t id_ = -1;
    int32_t threshold_ = 0;
    std::vector<Template> templates_;
};

}  // namespace pz
