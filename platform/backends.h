#pragma once
// The one place that knows the desktop backends: the program and the command line open their
// desktop here, so that neither names a backend in its own source.
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace pz {

// <windows.h> defines OpenDesktop as a macro: a file that includes it #undefs it first.
// platform: "" for the system's own, or a backend's name. Null, with a reason in error, when
// it cannot be opened.
std::unique_ptr<Desktop> OpenDesktop(const std::string& platform, std::string& error);

}  // namespace pz
