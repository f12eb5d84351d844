#include "platform/backends.h"

#ifdef _WIN32
#include "platform/win32/win32_desktop.h"
#else
#include <cstdlib>

#include "platform/portal/portal_desktop.h"
#include "platform/wayland/wayland_desktop.h"
#include "platform/window_classes.h"
#include "platform/x11/x11_desktop.h"
#endif

namespace pz {

#ifndef _WIN32
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A browser window on the X server: under XWayland, the game is there.
bool HasX11Browser(Desktop& desktop) {
    for (WindowHandle w : desktop.TopLevelWindows()) {
        const std::string cls = desktop.ClassName(w);
        if ((cls == CHROME_CLASS || cls == FIREFOX_CLASS) && desktop.IsNormalTopLevel(w)) return true;
    }
    return false;
}

bool IsPortalDesktop() {
    const std::string desktops = Env("XDG_CURRENT_DESKTOP");
    return desktops.find("GNOME") != std::string::npos || desktops.find("KDE") != std::string::npos;
}

std::unique_ptr<Desktop> OpenPortal(std::string& error, const DesktopOptions& options) {
    return OpenPortalDesktop({options.portalRestoreToken, options.keepPortalRestoreToken}, &error);
}

std::unique_ptr<Desktop> ChooseFromSession(std::string& error, const DesktopOptions& options) {
    if (Env("WAYLAND_DISPLAY").empty()) return OpenX11Desktop({}, &error);
    std::string x11Error;
    std::unique_ptr<Desktop> x11;
    if (!Env("DISPLAY").empty()) {
        x11 = OpenX11Desktop({}, &x11Error);
        if (x11 && HasX11Browser(*x11)) return x11;
    }
    std::string waylandError;
    if (auto wayland = OpenWaylandDesktop({}, &waylandError)) return wayland;
    if (IsPortalDesktop()) {
        if (auto portal = OpenPortal(error, options)) return portal;
    }
    // A compositor we cannot drive: X11 windows under XWayland are still within reach.
    if (x11) return x11;
    error = waylandError;
    return nullptr;
}

}  // namespace
#endif

const std::vector<std::string>& Platforms() {
#ifdef _WIN32
    static const std::vector<std::string> names{"win32"};
#else
    static const std::vector<std::string> names{"x11", "wlroots", "portal"};
#endif
    return names;
}

const char* PlatformNames() {
    static const std::string joined = [] {
        std::string s;
        for (const std::string& name : Platforms()) s += (s.empty() ? "" : ", ") + name;
        return s;
    }();
    return joined.c_str();
}

std::unique_ptr<Desktop> OpenDesktop(const std::string& platform, std::string& error,
                                     [[maybe_unused]] const DesktopOptions& options) {
    error.clear();
#ifdef _WIN32
    if (platform.empty() || platform == "win32") return OpenWin32Desktop(error);
#else
    if (platform.empty()) return ChooseFromSession(error, options);
    if (platform == "x11") return OpenX11Desktop({}, &error);
    if (platform == "wlroots") return OpenWaylandDesktop({}, &error);
    if (platform == "portal") return OpenPortal(error, options);
#endif
    error = "unknown platform \"" + platform + "\" (use " + PlatformNames() + ")";
    return nullptr;
}

}  // namespace pz
