#pragma once
// The live X11 desktop for the length of one command; the process has no other.
#include <memory>

#include "platform/desktop.h"

namespace pz::cli {

class DesktopSession {
public:
    // Opens $DISPLAY; on failure reports it through Fail.
    // Ctrl+C, SIGTERM and SIGHUP then only ask for a stop (StopRequested), which the
    // command's loop honours; the destructor lifts any button still held.
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;
    explicit operator bool() const { return desktop_ != nullptr; }
    Desktop& operator*() const { return *desktop_; }

private:
    std::unique_ptr<Desktop> desktop_;
};

}  // namespace pz::cli
