#pragma once
// The desktop of a wlroots Wayland compositor (sway and its kin), through the protocols it
// offers any client: screencopy, a virtual pointer and keyboard, foreign-toplevel, and the
// compositor's IPC for window rectangles where it has one (sway's).
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace pz {

// Connects to displayName (empty: $WAYLAND_DISPLAY). Null, with a reason in *error, when
// there is no compositor or it lacks the protocols to capture and click.
std::unique_ptr<Desktop> OpenWaylandDesktop(const std::string& displayName = {}, std::string* error = nullptr);

}  // namespace pz
