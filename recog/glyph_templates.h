#pragma once
// The run-length letter templates of every template set, one set after the other:
//   set id, threshold in percent, 0, templates..., TEMPLATE_SET_END
// A template is its rows from the top, each row positive run lengths (paper, ink, paper, ...,
// starting with paper) closed by 0, then the character code as a negative number: -9999 for
// '0', -1 .. -9 for '1' .. '9', otherwise minus the character code (-97 for 'a', -42 for '*').
// The table is generated from the practice game's letters (tools/); never edit it by hand.
#include <cstddef>
#include <cstdint>

namespace pz {

constexpr int32_t TEMPLATE_SET_BUZZ = 2004;   // the buzz-word strip: a to z without q
constexpr int32_t TEMPLATE_SET_TILES = 2005;  // board tiles: a to z and '*' (q is the Qu tile)
constexpr int32_t TEMPLATE_THRESHOLD = 75;    // both sets accept a score of 75 % or more
constexpr int32_t TEMPLATE_SET_END = 2000;
constexpr int32_t TEMPLATE_CODE_ZERO = -9999;  // character code of '0'

extern const int32_t GlyphTemplates[];
// Number of values in GlyphTemplates: the layout itself has no end marker after the last set.
extern const std::size_t GlyphTemplatesSize;

}  // namespace pz
