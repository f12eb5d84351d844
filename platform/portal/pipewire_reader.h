#pragma once
// The picture of one PipeWire video stream (the monitor the portal shares). The stream's
// events are handled on the caller's thread, when Picture() or Pump() runs the loop: the
// newest frame that arrived is converted into the kept picture, so a desktop that sends no
// frame while nothing changes costs no copy at all, and a capture is a crop of that picture.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bitmap.h"

struct pw_buffer;

namespace pz::portal {

class PipeWireReader {
public:
    // fd: the remote the portal opened (the reader owns it), or -1 for the user's own
    // PipeWire daemon. node: the stream's node id on that remote.
    PipeWireReader(int fd, uint32_t node);
    ~PipeWireReader();
    PipeWireReader(const PipeWireReader&) = delete;
    PipeWireReader& operator=(const PipeWireReader&) = delete;

    // The newest frame, in pixels. Waits at most timeoutMs for the first one; null when none came.
    const Bitmap* Picture(int timeoutMs);
    // Handles what arrived, waiting at most timeoutMs for something.
    void Pump(int timeoutMs);
    // The connection or the stream is gone (the portal session ended, the daemon quit).
    bool Lost() const { return lost_; }
    const std::string& Error() const { return error_; }
    // The stream stopped after it had run: there is no current picture until it runs again.
    bool Paused() const { return paused_; }

    // Frames converted so far and their pixels: what the benchmark reports.
    uint64_t Frames() const { return frames_; }
    uint64_t PixelsConverted() const { return pixelsConverted_; }

    // Stream callbacks.
    void OnFormat(uint32_t format, int32_t width, int32_t height);
    void OnProcess();
    void OnLost(const char* why);
    void OnPaused(bool paused) { paused_ = paused; }

private:
    struct Loop;
    void Convert(pw_buffer* buffer);

    std::unique_ptr<Loop> pw_;
    uint32_t format_ = 0;
    Bitmap picture_;
    bool havePicture_ = false;
    bool lost_ = false;
    bool paused_ = false;
    std::string error_;
    uint64_t frames_ = 0;
    uint64_t pixelsConverted_ = 0;
};

}  // namespace pz::portal
