#pragma once
// The desktop of GNOME, KDE and any other desktop with the desktop portal: the screen comes
// from a ScreenCast stream of one monitor, the pointer and keys go through RemoteDesktop,
// both after the user's consent. There is no window list: the monitor stands as one window,
// and the game is looked for on its picture by its anchors.
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace pz {

struct PortalOptions {
    // The consent kept from an earlier run, so that the user is not asked again.
    std::string restoreToken;
    // Called with the token of a newly granted consent, to be kept for the next run.
    std::function<void(const std::string&)> keepRestoreToken;
};

// Starts the portal session and returns at once, the consent perhaps still awaited (see
// Desktop::AccessStatus). Null, with a reason in *error, when there is no portal or it
// cannot share the screen and the input.
std::unique_ptr<Desktop> OpenPortalDesktop(const PortalOptions& options, std::string* error = nullptr);

}  // namespace pz
