#pragma once
// A video source of the tests' own on a PipeWire daemon: it sends a frame only when told,
// as a compositor sends one only when the monitor changed, and counts what it sent.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/bitmap.h"

namespace pz::test {

class PipeWireSource {
public:
    // A BGRx stream of width x height on the daemon of $PIPEWIRE_RUNTIME_DIR.
    PipeWireSource(int32_t width, int32_t height);
    ~PipeWireSource();

    bool Ok() const;
    // The stream's node id once it is known (0 before).
    uint32_t Node() const { return node_; }
    bool Streaming() const { return streaming_; }
    // Sends picture as the next frame (the source's size).
    void Send(const Bitmap& picture);
    uint64_t FramesSent() const { return sent_; }

    // Stream callbacks, on the source's own thread.
    void OnState(int state, uint32_t node);
    void OnFormat();
    void OnProcess();

private:
    struct Loop;
    std::unique_ptr<Loop> pw_;
    int32_t width_, height_;
    std::atomic<uint32_t> node_{0};
    std::atomic<bool> streaming_{false};
    std::atomic<uint64_t> sent_{0};
    std::mutex mutex_;
    Bitmap next_;
    bool pending_ = false;
};

// Links the output ports of the node named source to the input ports of the node named
// sink on the daemon of $PIPEWIRE_RUNTIME_DIR, as a session manager would. False when
// either has no port yet.
bool LinkNodes(const std::string& source, const std::string& sink);

}  // namespace pz::test
