#pragma once
// The window services that game window discovery stands on: which top-level windows can be
// the game, the page child of a browser window, the snapshot of the game window and the
// key combination that resets the browser's zoom.
#include <string>
#include <vector>

#include "imaging/imaging_state.h"
#include "platform/desktop.h"

namespace pz {

// The class-name texts of shell, utility and desktop windows, in the order tested.
extern const std::vector<std::string> EXCLUDED_CLASS_TEXTS;

// Why a top-level window cannot be the game ("minimised", "too small", ...), or the empty
// string for a candidate. The tests run in a fixed order and the first failing one is named.
std::string CandidateExclusion(Desktop& desktop, WindowHandle window);
// Appends every top-level window that passes all tests, top of the z-order first; returns
// how many were appended.
int ListCandidateWindows(Desktop& desktop, std::vector<WindowHandle>& out);

// The first descendant of parent, in enumeration order, whose class name contains every
// required text and none of the excluded ones; 0 when there is none. Without caseSensitive
// the texts compare ignoring ASCII case. Children with an empty class name are skipped.
WindowHandle FindChildWindowByClass(Desktop& desktop, WindowHandle parent,
                                    const std::vector<std::string>& required,
                                    const std::vector<std::string>& excluded, bool caseSensitive);

// Replaces windowSnapshot with the screen pixels under the window's outer rectangle, right
// column and bottom row included (width + 1 by height + 1). A vanished window leaves no
// snapshot and gives false.
bool TakeWindowSnapshot(Desktop& desktop, ImagingState& imaging, WindowHandle window);

// Control down, 0 down, 0 up, Control up: four records, one SendInput each.
void SendZoomResetKeys(Desktop& desktop);

}  // namespace pz
