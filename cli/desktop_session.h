#pragma once
// The live desktop for the length of one command; the process has no other.
#include <memory>

#include "platform/desktop.h"

namespace pz::cli {

class DesktopSession {
public:
    // Opens the system's desktop ($DISPLAY on X11) and makes it the active desktop; on failure reports it through Fail.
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
