#include "cli/desktop_session.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "input/mouse_input.h"
#include "platform/backends.h"
#include "platform/stop_signals.h"
#include "settings/app_settings.h"
#include "settings/config.h"

namespace pz::cli {

namespace {
std::string chosenPlatform;
}

void DesktopSession::SetPlatform(const std::string& platform) { chosenPlatform = platform; }

DesktopSession::DesktopSession() {
    std::string error;
    desktop_ = OpenDesktop(chosenPlatform, error, KeptDesktopOptions(CConfig()));
    if (!desktop_) {
        Fail(error.c_str());
        return;
    }
    // From here on a signal must not end the process between a button's down and up.
    InstallStopHandlers();
    desktop_->ArmEmergencyRelease();
    std::istringstream notes(desktop_->Limitations());
    for (std::string line; std::getline(notes, line);) std::fprintf(stderr, "plinket-cli: note: %s\n", line.c_str());
    if (const std::string access = desktop_->AccessStatus(); !access.empty())
        std::fprintf(stderr, "plinket-cli: %s\n", access.c_str());
}

DesktopSession::~DesktopSession() {
    if (desktop_) ReleaseHeldButtons(*desktop_);
}

}  // namespace pz::cli
