#include "platform/backends.h"

#ifdef _WIN32
#include "platform/win32/win32_desktop.h"
#else
#include "platform/x11/x11_desktop.h"
#endif

namespace pz {

std::unique_ptr<Desktop> OpenDesktop(const std::string& platform, std::string& error) {
#ifdef _WIN32
    if (platform.empty() || platform == "win32") return OpenWin32Desktop(error);
#else
    if (platform.empty() || platform == "x11") return OpenX11Desktop({}, &error);
#endif
    error = "unknown platform \"" + platform + "\"";
    return nullptr;
}

}  // namespace pz
