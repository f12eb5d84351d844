#pragma once
// The live desktop for the length of one command; the process has no other.
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace pz::cli {

class DesktopSession {
public:
    // Opens the desktop of the chosen platform (see SetPlatform); on failure reports it
    // through Fail. Ctrl+C, SIGTERM and SIGHUP then only ask for a stop (StopRequested),
    // which the command's loop honours; the destructor lifts any button still held.
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;
    explicit operator bool() const { return desktop_ != nullptr; }
    Desktop& operator*() const { return *desktop_; }

    // The --platform option: "" chooses from the session.
    static void SetPlatform(const std::string& platform);

private:
    std::unique_ptr<Desktop> desktop_;
};

}  // namespace pz::cli
