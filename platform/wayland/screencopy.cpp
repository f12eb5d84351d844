#include "platform/wayland/screencopy.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/wayland/wayland_client.h"
#include "wlr-screencopy-unstable-v1.h"

namespace pz::wayland {

namespace {

// A compositor that keeps failing (an output switched off) is asked again at each capture,
// but not in a loop of its own.
constexpr int MAX_FAILURES_IN_A_ROW = 3;

ScreencopyStream* Self(void* data) { return static_cast<ScreencopyStream*>(data); }
void Buffer(void* d, zwlr_screencopy_frame_v1*, uint32_t f, uint32_t w, uint32_t h, uint32_t s) {
    Self(d)->OnBuffer(f, w, h, s);
}
void Flags(void* d, zwlr_screencopy_frame_v1*, uint32_t flags) { Self(d)->OnFlags(flags); }
void Ready(void* d, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) { Self(d)->OnReady(); }
void Failed(void* d, zwlr_screencopy_frame_v1*) { Self(d)->OnFailed(); }
void Damage(void* d, zwlr_screencopy_frame_v1*, uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
    Self(d)->OnDamage(x, y, w, h);
}
void Dmabuf(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {}
void BufferDone(void* d, zwlr_screencopy_frame_v1*) { Self(d)->OnBufferDone(); }
const zwlr_screencopy_frame_v1_listener FRAME{Buffer, Flags, Ready, Failed, Damage, Dmabuf, BufferDone};

// 32-bit formats only: the ones a software renderer offers. Red and blue are swapped in the
// ABGR/XBGR family.
bool Supported(uint32_t format, bool& swapRedBlue) {
    swapRedBlue = format == WL_SHM_FORMAT_ABGR8888 || format == WL_SHM_FORMAT_XBGR8888;
    return swapRedBlue || format == WL_SHM_FORMAT_ARGB8888 || format == WL_SHM_FORMAT_XRGB8888;
}

}  // namespace

ScreencopyStream::ScreencopyStream(WaylandClient& client, Output& output) : client_(client), output_(output) {}

ScreencopyStream::~ScreencopyStream() {
    if (frame_) zwlr_screencopy_frame_v1_destroy(frame_);
    DropBuffer();
}

void ScreencopyStream::Request() {
    if (frame_ || !client_.Screencopy() || client_.Lost()) return;
    offered_ = false;
    damage_.clear();
    frame_ = zwlr_screencopy_manager_v1_capture_output(client_.Screencopy(), 0, output_.output);
    zwlr_screencopy_frame_v1_add_listener(frame_, &FRAME, this);
}

void ScreencopyStream::OnBuffer(uint32_t format, uint32_t width, uint32_t height, uint32_t stride) {
    bool swap = false;
    if (!Supported(format, swap)) return;
    offered_ = true;
    if (format != format_ || width != width_ || height != height_ || stride != stride_) {
        DropBuffer();
        format_ = format, width_ = width, height_ = height, stride_ = stride;
        havePicture_ = false;
    }
    // Before version 3 the buffer event is the last word on buffers.
    if (client_.ScreencopyVersion() < 3) Copy();
}

void ScreencopyStream::OnBufferDone() { Copy(); }

void ScreencopyStream::Copy() {
    if (!frame_) return;
    if (!offered_ || !MakeBuffer()) {
        OnFailed();
        return;
    }
    // The first frame is taken whole; after it only a changed output completes a frame.
    if (havePicture_ && client_.ScreencopyVersion() >= 2) zwlr_screencopy_frame_v1_copy_with_damage(frame_, buffer_);
    else zwlr_screencopy_frame_v1_copy(frame_, buffer_);
}

bool ScreencopyStream::MakeBuffer() {
    if (buffer_) return true;
    size_ = size_t(stride_) * height_;
    if (size_ == 0 || !client_.Shm()) return false;
    int fd = memfd_create("pz-screencopy", MFD_CLOEXEC);
    if (fd < 0) return false;
    if (ftruncate(fd, off_t(size_)) != 0) {
        close(fd);
        return false;
    }
    void* map = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED) {
        close(fd);
        return false;
    }
    data_ = static_cast<uint8_t*>(map);
    wl_shm_pool* pool = wl_shm_create_pool(client_.Shm(), fd, int32_t(size_));
    buffer_ = wl_shm_pool_create_buffer(pool, 0, int32_t(width_), int32_t(height_), int32_t(stride_), format_);
    wl_shm_pool_destroy(pool);
    close(fd);
    picture_ = Bitmap(int32_t(width_), int32_t(height_));
    return true;
}

void ScreencopyStream::DropBuffer() {
    if (buffer_) wl_buffer_destroy(buffer_);
    if (data_) munmap(data_, size_);
    buffer_ = nullptr;
    data_ = nullptr;
    size_ = 0;
}

void ScreencopyStream::OnDamage(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
    damage_.push_back(Rect{int32_t(x), int32_t(y), int32_t(x + width), int32_t(y + height)});
}

void ScreencopyStream::Convert(const Rect& box) {
    bool swap = false;
    Supported(format_, swap);
    const int32_t left = std::clamp(box.left, 0, picture_.Width()), right = std::clamp(box.right, 0, picture_.Width());
    const int32_t top = std::clamp(box.top, 0, picture_.Height()), bottom = std::clamp(box.bottom, 0, picture_.Height());
    for (int32_t y = top; y < bottom; ++y) {
        const int32_t sourceRow = yInvert_ ? picture_.Height() - 1 - y : y;
        const auto* src = reinterpret_cast<const uint32_t*>(data_ + size_t(sourceRow) * stride_) + left;
        uint32_t* dst = picture_.Row(y) + left;
        for (int32_t x = 0; x < right - left; ++x) {
            const uint32_t p = src[x] & 0x00FFFFFF;
            dst[x] = swap ? (p & 0x00FF00) | ((p & 0xFF) << 16) | (p >> 16) : p;
        }
        pixelsConverted_ += uint64_t(right - left);
    }
}

void ScreencopyStream::OnReady() {
    const Rect whole{0, 0, picture_.Width(), picture_.Height()};
    if (!havePicture_ || damage_.empty()) Convert(whole);
    else {
        // Damage is in output pixels, before the y flip.
        for (Rect box : damage_) {
            if (yInvert_) box = Rect{box.left, whole.bottom - box.bottom, box.right, whole.bottom - box.top};
            Convert(box);
        }
    }
    havePicture_ = true;
    failures_ = 0;
    ++frames_;
    zwlr_screencopy_frame_v1_destroy(frame_);
    frame_ = nullptr;
    Request();
}

void ScreencopyStream::OnFailed() {
    if (frame_) zwlr_screencopy_frame_v1_destroy(frame_);
    frame_ = nullptr;
    ++failures_;
    if (failures_ < MAX_FAILURES_IN_A_ROW) Request();
}

const Bitmap* ScreencopyStream::Picture(int timeoutMs) {
    if (!frame_) {
        failures_ = 0;
        Request();
    }
    // Whatever the compositor finished before this moment is taken in first.
    client_.Roundtrip();
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!havePicture_ && frame_ && Clock::now() < end && !client_.Lost()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        client_.Dispatch(int(std::max<int64_t>(left, 1)));
    }
    return havePicture_ ? &picture_ : nullptr;
}

}  // namespace pz::wayland
