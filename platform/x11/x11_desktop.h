#pragma once
// The desktop of a real X server. Only this folder includes X11 headers.
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace pz {

// Connects to displayName (empty: $DISPLAY). Null, with a reason in *error, when the display
// cannot be opened.
std::unique_ptr<Desktop> OpenX11Desktop(const std::string& displayName = {},
                                        std::string* error = nullptr);

}  // namespace pz
