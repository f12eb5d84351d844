#pragma once
// The output's picture, kept current by the compositor. One screencopy frame is always
// waiting; the compositor completes it only when the output changed, and says where
// (copy_with_damage). Only those boxes are converted into the kept picture, so an unchanged
// output costs no copy at all, and a capture is a crop of the kept picture.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

struct wl_buffer;
struct zwlr_screencopy_frame_v1;

namespace pz::wayland {

class WaylandClient;
struct Output;

class ScreencopyStream {
public:
    ScreencopyStream(WaylandClient& client, Output& output);
    ~ScreencopyStream();
    ScreencopyStream(const ScreencopyStream&) = delete;
    ScreencopyStream& operator=(const ScreencopyStream&) = delete;

    // The output as the compositor last showed it, in output pixels. Waits for the first
    // frame (at most timeoutMs); null when none came.
    const Bitmap* Picture(int timeoutMs);
    // Frames converted so far, and the pixels they converted: what the benchmark reports.
    uint64_t Frames() const { return frames_; }
    uint64_t PixelsConverted() const { return pixelsConverted_; }

    // Frame callbacks.
    void OnBuffer(uint32_t format, uint32_t width, uint32_t height, uint32_t stride);
    void OnBufferDone();
    void OnFlags(uint32_t flags) { yInvert_ = flags & 1; }
    void OnDamage(uint32_t x, uint32_t y, uint32_t width, uint32_t height);
    void OnReady();
    void OnFailed();

private:
    void Request();
    void Copy();
    bool MakeBuffer();
    void DropBuffer();
    void Convert(const Rect& box);

    WaylandClient& client_;
    Output& output_;
    zwlr_screencopy_frame_v1* frame_ = nullptr;
    // The shared-memory buffer the compositor copies into, kept from frame to frame.
    wl_buffer* buffer_ = nullptr;
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    uint32_t format_ = 0, width_ = 0, height_ = 0, stride_ = 0;
    bool offered_ = false;  // a wl_shm buffer was offered for the current frame
    bool yInvert_ = false;
    std::vector<Rect> damage_;
    Bitmap picture_;
    bool havePicture_ = false;
    int failures_ = 0;
    uint64_t frames_ = 0;
    uint64_t pixelsConverted_ = 0;
};

}  // namespace pz::wayland
