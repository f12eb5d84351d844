#pragma once
// Small geometry on points and rectangles relative to a window. Window coordinates are
// measured from the top-left corner of the window's outer rectangle, frame included.
// WindowPointToScreen lives with the clicks that need it (input/mouse_input.h).
#include <cstdint>

#include "platform/desktop.h"
#include "platform/geometry.h"

namespace pz {

// Reads the window's rectangle W: 0 <= x <= W width and 0 <= y <= W height, both ends included.
bool IsPointInWindow(WindowHandle window, int32_t x, int32_t y);
// 0 for 0; otherwise the last window before the parent chain reaches 0 or the desktop window.
WindowHandle TopLevelAncestor(WindowHandle window);

Point RectCentre(const Rect& rect);
float PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

}  // namespace pz
