#pragma once
// The two process-wide values of the analysis. Only the UI thread touches them.
#include <cstdint>

#include "platform/bitmap.h"

namespace pz {

struct ImagingState {
    // Tolerance of the template and colour-extent searches. Callers set it just before a
    // search and back to 0 after, so between searches it means an exact match.
    int32_t matchTolerance = 0;
    // The game window's pixels, in window coordinates; areas of "other" windows come from it.
    Bitmap windowSnapshot;
};

ImagingState& Imaging();

}  // namespace pz
