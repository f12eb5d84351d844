#pragma once
// The one place that knows the desktop backends and picks one: the program and the command
// line open their desktop here, so that neither names a backend in its own source.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace pz {

// <windows.h> defines OpenDesktop as a macro: a file that includes it #undefs it first.
// Opens the desktop of platform: "x11", "wlroots" (a wlroots Wayland compositor), "portal"
// (GNOME and KDE through the desktop portal), "win32" in a Windows build, or "" to choose
// from the session: a Wayland session uses its compositor's protocols, unless a browser
// already runs as an X11 window under XWayland, which X11 serves better. Null, with the
// reason in error, when it cannot.
// What a backend may keep between runs: the desktop portal's consent. The caller keeps it
// in the settings.
struct DesktopOptions {
    std::string portalRestoreToken;
    // Called when the portal granted a consent with a new token.
    std::function<void(const std::string&)> keepPortalRestoreToken;
};

std::unique_ptr<Desktop> OpenDesktop(const std::string& platform, std::string& error,
                                     const DesktopOptions& options = {});

// The platforms this build's OpenDesktop takes.
const std::vector<std::string>& Platforms();
// The same, comma-separated, for usage messages.
const char* PlatformNames();

}  // namespace pz
