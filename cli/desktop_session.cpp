#include "cli/desktop_session.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "platform/backends.h"

namespace pz::cli {

namespace {
std::string chosenPlatform;
}

void DesktopSession::SetPlatform(const std::string& platform) { chosenPlatform = platform; }

DesktopSession::DesktopSession() {
    std::string error;
    desktop_ = OpenDesktop(chosenPlatform, error);
    if (!desktop_) {
        Fail(error.c_str());
        return;
    }
    SetActiveDesktop(desktop_.get());
    std::istringstream notes(desktop_->Limitations());
    for (std::string line; std::getline(notes, line);) std::fprintf(stderr, "plinket-cli: note: %s\n", line.c_str());
}

DesktopSession::~DesktopSession() { SetActiveDesktop(nullptr); }

}  // namespace pz::cli
