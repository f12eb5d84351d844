// Generated file: do not edit. Regenerate with
//   tools/make_glyph_templates (placeholder until the generator exists: both sets are empty)
#include "recog/glyph_templates.h"

#include <iterator>

namespace pz {

const int32_t GlyphTemplates[] = {
    // set 2004: buzz word
    2004, 75, 0,
    2000,
    // set 2005: tiles
    2005, 75, 0,
    2000,
};

const std::size_t GlyphTemplatesSize = std::size(GlyphTemplates);

}  // namespace pz
