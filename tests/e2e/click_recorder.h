#pragma once
// Records every mouse button press on an X server, whoever sends it (XTest included), through
// the RECORD extension: how the tests see that nothing is clicked.
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pz::e2e {

// A press as the X server delivered it to a client: whose window got it.
struct PressDelivery {
    unsigned long client = 0;  // the receiving client's resource base
    unsigned long window = 0;  // the window the event was reported on
};

struct RecordedPress {
    int button = 0;
    int x = 0, y = 0;  // screen point
    std::chrono::steady_clock::time_point when;
    // Every client the press was delivered to, in order: a window manager's grab first, the
    // window under the pointer when the grab lets the press through (or at once without one).
    // None: no client took it (or it was still held back when this was read).
    std::vector<PressDelivery> deliveries;
};

class ClickRecorder {
public:
    explicit ClickRecorder(const std::string& display);
    ~ClickRecorder();
    ClickRecorder(const ClickRecorder&) = delete;
    ClickRecorder& operator=(const ClickRecorder&) = delete;

    bool Ok() const { return ok_; }
    // The client (resource base) that made a window.
    unsigned long ClientOf(unsigned long window) const { return window & ~resourceMask_; }
    // Presses seen since construction or the last Clear.
    std::vector<RecordedPress> Presses();
    void Clear();

private:
    void Run();

    void* control_ = nullptr;  // Display*: Xlib stays out of this header
    void* data_ = nullptr;
    unsigned long context_ = 0;
    unsigned long resourceMask_ = 0x1fffff;
    int xinput_ = -1;  // the XInput extension's major opcode
    bool ok_ = false;
    std::mutex mutex_;
    std::vector<RecordedPress> presses_;
    std::thread thread_;
};

}  // namespace pz::e2e
