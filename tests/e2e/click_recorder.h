#pragma once
// Records every mouse button press on an X server, whoever sends it (XTest included), through
// the RECORD extension: how the tests see that nothing is clicked.
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pz::e2e {

struct RecordedPress {
    int button = 0;
    int x = 0, y = 0;  // screen point
    std::chrono::steady_clock::time_point when;
};

class ClickRecorder {
public:
    explicit ClickRecorder(const std::string& display);
    ~ClickRecorder();
    ClickRecorder(const ClickRecorder&) = delete;
    ClickRecorder& operator=(const ClickRecorder&) = delete;

    bool Ok() const { return ok_; }
    // Presses seen since construction or the last Clear.
    std::vector<RecordedPress> Presses();
    void Clear();

private:
    void Run();

    void* control_ = nullptr;  // Display*: Xlib stays out of this header
    void* data_ = nullptr;
    unsigned long context_ = 0;
    bool ok_ = false;
    std::mutex mutex_;
    std::vector<RecordedPress> presses_;
    std::thread thread_;
};

}  // namespace pz::e2e
