#pragma once
// What the backend knows of one top-level window, from whichever source the compositor
// offers (its IPC, or the foreign-toplevel protocol).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace pz::wayland {

struct WindowEntry {
    uint64_t id = 0;
    std::string title;
    std::string appId;       // a native client's app id, or an X11 client's WM_CLASS class
    bool xwayland = false;
    bool hasRect = false;    // false: the source knows no geometry
    Rect outer;              // logical layout coordinates, frame and title bar included
    Rect content;            // the client's own surface
    std::string output;      // connector name of the output it is on; empty when unknown
    bool visible = false;
    bool focused = false;
    bool minimised = false;
    bool normal = true;      // false for panels, popups and the like
};

// Top of the stacking order first.
using WindowList = std::vector<WindowEntry>;

}  // namespace pz::wayland
