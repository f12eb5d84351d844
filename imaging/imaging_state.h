#pragma once
// The analysis's state record and the context every capture and search takes. The session
// owns both the record and the desktop; only the UI thread touches them.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/desktop.h"

namespace pz {

class PictureSource;

struct ImagingState {
    // Tolerance of the template and colour-extent searches. Callers set it just before a
    // search and back to 0 after, so between searches it means an exact match.
    int32_t matchTolerance = 0;
    // The game window's pixels, in window coordinates; areas of "other" windows come from it.
    Bitmap windowSnapshot;
    // The template pictures of the look in use; null searches the built-in resources.
    const PictureSource* pictures = nullptr;
};

// What a capture or search works on, handed down by value (two references' worth).
// desktop is null for the analysis of a picture without a screen (a PNG file, a fuzz input):
// then every window's area comes from the snapshot and screen captures come back black.
struct ImagingContext {
    Desktop* desktop;
    ImagingState& state;
};

}  // namespace pz
