#pragma once
// The one place that picks a desktop backend.
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace pz {

// Opens the desktop of platform: "x11", "wlroots" (a wlroots Wayland compositor), "portal"
// (GNOME and KDE through the desktop portal), or "" to choose from the session: a Wayland
// session uses its compositor's protocols, unless a browser already runs as an X11 window
// under XWayland, which X11 serves better. Null, with the reason in error, when it cannot.
std::unique_ptr<Desktop> OpenDesktop(const std::string& platform, std::string& error);

// The platforms OpenDesktop takes, for usage messages.
const char* PlatformNames();

}  // namespace pz
