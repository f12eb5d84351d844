#include "platform/x11/emergency_release.h"

#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/held_input.h"

namespace pz::x11 {

namespace {

// XTestFakeInput as it goes on the wire (the XTest protocol's xXTestFakeInputReq), in the
// byte order the connection announced: ours.
struct FakeInputRequest {
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;  // in 4-byte units
    uint8_t type;
    uint8_t detail;
    uint16_t pad0;
    uint32_t time;
    uint32_t root;
    uint32_t pad1, pad2;
    int16_t rootX, rootY;
    uint32_t pad3;
    uint16_t pad4;
    uint8_t pad5;
    uint8_t deviceId;
};
static_assert(sizeof(FakeInputRequest) == 36);

constexpr uint8_t XTEST_FAKE_INPUT = 2;
constexpr uint8_t BUTTON_RELEASE = 5;  // core event codes
constexpr uint8_t MOTION_NOTIFY = 6;

// What the handler needs, set before registering and cleared after unregistering.
std::atomic<int> connectionFd{-1};
std::atomic<uint8_t> xtestOpcode{0};
std::atomic<uint32_t> rootWindow{0};

FakeInputRequest Request(uint8_t type, uint8_t detail) {
    FakeInputRequest r;
    std::memset(&r, 0, sizeof r);
    r.majorOpcode = xtestOpcode.load();
    r.minorOpcode = XTEST_FAKE_INPUT;
    r.length = sizeof r / 4;
    r.type = type;
    r.detail = detail;
    r.root = rootWindow.load();
    return r;
}

constexpr long IN_FLIGHT_NS = 100'000'000;

void WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, p, size);
        if (written <= 0) return;
        p += written;
        size -= size_t(written);
    }
}

// Async-signal-safe: stack values, write() and nanosleep() only.
void WriteRelease(const HeldInput& held) {
    const int fd = connectionFd.load();
    if (fd < 0) return;
    FakeInputRequest requests[4];
    int n = 0;
    // XTest buttons are physical, as the backend sends them.
    const struct {
        uint32_t bit;
        uint8_t button;
    } buttons[] = {{HELD_LEFT, 1}, {HELD_MIDDLE, 2}, {HELD_RIGHT, 3}};
    for (const auto& b : buttons) {
        if (held.buttons & b.bit) requests[n++] = Request(BUTTON_RELEASE, b.button);
    }
    if (held.hasHome) {
        requests[n] = Request(MOTION_NOTIFY, 0);  // detail 0: absolute
        requests[n].rootX = int16_t(held.home.x);
        requests[n].rootY = int16_t(held.home.y);
        ++n;
    }
    // The main connection may have a move or a press on its way that the server has not
    // handled yet, and the server orders requests per client only: the release is written
    // once more after a pause, so that it comes after them.
    WriteAll(fd, requests, size_t(n) * sizeof(FakeInputRequest));
    const timespec pause{0, IN_FLIGHT_NS};
    nanosleep(&pause, nullptr);
    WriteAll(fd, requests, size_t(n) * sizeof(FakeInputRequest));
}

}  // namespace

EmergencyConnection::EmergencyConnection(const std::string& displayName) {
    int screenNumber = 0;
    xcb_ = xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), &screenNumber);
    if (xcb_connection_has_error(xcb_)) return;
    const char name[] = "XTEST";
    xcb_query_extension_reply_t* reply =
        xcb_query_extension_reply(xcb_, xcb_query_extension(xcb_, sizeof name - 1, name), nullptr);
    const bool present = reply && reply->present;
    const uint8_t opcode = reply ? reply->major_opcode : 0;
    std::free(reply);
    if (!present) return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(xcb_));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) return;
    // Nothing is queued on the connection now: the handler's requests start on a boundary.
    xtestOpcode = opcode;
    rootWindow = screens.data->root;
    connectionFd = xcb_get_file_descriptor(xcb_);
    SetEmergencyRelease(WriteRelease);
    armed_ = true;
}

EmergencyConnection::~EmergencyConnection() {
    if (armed_) {
        SetEmergencyRelease(nullptr);
        connectionFd = -1;
    }
    if (xcb_) xcb_disconnect(xcb_);
}

}  // namespace pz::x11
