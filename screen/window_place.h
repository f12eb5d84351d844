#pragma once
// Where the program's own window first opens: the program stays on top by default, and a
// window lying over the game hides what it must read.
#include <optional>

#include "platform/desktop.h"

namespace pz {

// A top-left corner for a window of this outer size beside the largest browser window on the
// screen (right of it, else left, else below, else above), so that it covers none of it;
// nothing when no browser window is open or the screen has no room beside it.
std::optional<Point> PlaceBesideLargestBrowser(Desktop& desktop, int32_t width, int32_t height);

}  // namespace pz
