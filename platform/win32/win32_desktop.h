#pragma once
// The desktop of Windows, over the Win32 API. Only this folder includes <windows.h>.
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace pz {

// The desktop of the session the process runs in; null, with a reason in error, when the
// process has no interactive desktop.
std::unique_ptr<Desktop> OpenWin32Desktop(std::string& error);

}  // namespace pz
