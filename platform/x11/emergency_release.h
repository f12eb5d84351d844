#pragma once
// A spare connection to the X server kept for one purpose: lifting the buttons we hold and
// putting the pointer back from a signal handler, when the process is about to die in the
// middle of a click. Nothing in a handler may take Xlib's or XCB's locks or allocate, and
// the main connections may be half-way through a request; so the release requests are
// built by hand and written with write() on a connection nothing else uses.
#include <xcb/xcb.h>

#include <string>

namespace pz::x11 {

class EmergencyConnection {
public:
    // Connects to displayName and registers itself as the process's emergency release.
    explicit EmergencyConnection(const std::string& displayName);
    // Unregisters first, then disconnects.
    ~EmergencyConnection();
    EmergencyConnection(const EmergencyConnection&) = delete;
    EmergencyConnection& operator=(const EmergencyConnection&) = delete;

    // False when the server has no XTest or the connection failed; nothing is registered.
    bool Armed() const { return armed_; }

private:
    xcb_connection_t* xcb_ = nullptr;
    bool armed_ = false;
};

}  // namespace pz::x11
