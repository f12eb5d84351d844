#include "platform/portal/pipewire_reader.h"

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/param/video/type-info.h>
#include <spa/pod/builder.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace pz::portal {

// The PipeWire objects, in the order they are made and the reverse order they go.
struct PipeWireReader::Loop {
    pw_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    spa_hook coreListener{};
    pw_stream* stream = nullptr;
    spa_hook streamListener{};

    ~Loop() {
        if (stream) {
            spa_hook_remove(&streamListener);
            pw_stream_destroy(stream);
        }
        if (core) {
            spa_hook_remove(&coreListener);
            pw_core_disconnect(core);
        }
        if (context) pw_context_destroy(context);
        if (loop) pw_loop_destroy(loop);
    }
};

namespace {

// A picture larger than this is a broken stream, not a monitor.
constexpr int32_t MAX_SIDE = 16384;

// 32-bit formats only, the ones desktops send monitors in; red and blue swapped in the RGB ones.
bool Supported(uint32_t format, bool& swapRedBlue) {
    swapRedBlue = format == SPA_VIDEO_FORMAT_RGBx || format == SPA_VIDEO_FORMAT_RGBA;
    return swapRedBlue || format == SPA_VIDEO_FORMAT_BGRx || format == SPA_VIDEO_FORMAT_BGRA;
}

void OnStreamParamChanged(void* data, uint32_t id, const spa_pod* param) {
    if (id != SPA_PARAM_Format || !param) return;
    spa_video_info_raw info{};
    if (spa_format_video_raw_parse(param, &info) < 0) return;
    static_cast<PipeWireReader*>(data)->OnFormat(info.format, int32_t(info.size.width), int32_t(info.size.height));
}

void OnStreamProcess(void* data) { static_cast<PipeWireReader*>(data)->OnProcess(); }

void OnStreamState(void* data, pw_stream_state old, pw_stream_state state, const char* error) {
    // A stream that falls back to unconnected lost its source: the portal closed the remote.
    const bool gone = state == PW_STREAM_STATE_ERROR ||
                      (state == PW_STREAM_STATE_UNCONNECTED && old != PW_STREAM_STATE_UNCONNECTED);
    auto* reader = static_cast<PipeWireReader*>(data);
    if (gone) reader->OnLost(error ? error : "the screen stream ended");
    // A stream that stops (its source went away, the desktop paused it) shows nothing current.
    if (state == PW_STREAM_STATE_PAUSED && old == PW_STREAM_STATE_STREAMING) reader->OnPaused(true);
    if (state == PW_STREAM_STATE_STREAMING) reader->OnPaused(false);
}

void OnCoreErrorEvent(void* data, uint32_t id, int, int, const char* message) {
    if (id == PW_ID_CORE) static_cast<PipeWireReader*>(data)->OnLost(message ? message : "the PipeWire connection failed");
}

pw_stream_events StreamEvents() {
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = OnStreamState;
    events.param_changed = OnStreamParamChanged;
    events.process = OnStreamProcess;
    return events;
}

pw_core_events CoreEvents() {
    pw_core_events events{};
    events.version = PW_VERSION_CORE_EVENTS;
    events.error = OnCoreErrorEvent;
    return events;
}

const pw_stream_events STREAM_EVENTS = StreamEvents();
const pw_core_events CORE_EVENTS = CoreEvents();

// The formats the reader takes, any size and rate: raw video in memory the reader can map.
const spa_pod* FormatParam(spa_pod_builder& b) {
    const spa_rectangle minSize{1, 1}, defSize{1280, 800}, maxSize{uint32_t(MAX_SIDE), uint32_t(MAX_SIDE)};
    const spa_fraction minRate{0, 1}, defRate{60, 1}, maxRate{1000, 1};
    return static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat,
        SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw),
        SPA_FORMAT_VIDEO_format, SPA_POD_CHOICE_ENUM_Id(5, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx,
                                                        SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_RGBx,
                                                        SPA_VIDEO_FORMAT_RGBA),
        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&defSize, &minSize, &maxSize),
        SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&defRate, &minRate, &maxRate)));
}

// Buffers in plain or file-backed memory, which MAP_BUFFERS maps for us.
const spa_pod* BuffersParam(spa_pod_builder& b) {
    return static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers,
        SPA_PARAM_BUFFERS_dataType, SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
}

struct PipeWireInit {
    PipeWireInit() { pw_init(nullptr, nullptr); }
};

}  // namespace

PipeWireReader::PipeWireReader(int fd, uint32_t node) : pw_(std::make_unique<Loop>()) {
    static PipeWireInit init;
    auto fail = [&](const char* why) {
        lost_ = true;
        error_ = why;
    };
    pw_->loop = pw_loop_new(nullptr);
    if (pw_->loop) pw_->context = pw_context_new(pw_->loop, nullptr, 0);
    if (!pw_->context) {
        if (fd >= 0) close(fd);
        fail("cannot start PipeWire");
        return;
    }
    pw_loop_enter(pw_->loop);
    pw_->core = fd >= 0 ? pw_context_connect_fd(pw_->context, fd, nullptr, 0) : pw_context_connect(pw_->context, nullptr, 0);
    if (!pw_->core) {
        pw_loop_leave(pw_->loop);
        fail("cannot connect to PipeWire");
        return;
    }
    pw_core_add_listener(pw_->core, &pw_->coreListener, &CORE_EVENTS, this);
    pw_->stream = pw_stream_new(pw_->core, "plinket-capture",
                                pw_properties_new(PW_KEY_NODE_NAME, "plinket-capture", PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                                  PW_KEY_MEDIA_ROLE, "Screen", nullptr));
    if (!pw_->stream) {
        pw_loop_leave(pw_->loop);
        fail("cannot make a PipeWire stream");
        return;
    }
    pw_stream_add_listener(pw_->stream, &pw_->streamListener, &STREAM_EVENTS, this);
    uint8_t space[1024];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(space, sizeof(space));
    const spa_pod* params[] = {FormatParam(b)};
    const auto flags = pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS);
    if (pw_stream_connect(pw_->stream, PW_DIRECTION_INPUT, node, flags, params, 1) < 0) fail("cannot connect to the screen stream");
    pw_loop_leave(pw_->loop);
}

PipeWireReader::~PipeWireReader() = default;

void PipeWireReader::Pump(int timeoutMs) {
    if (!pw_->loop) return;
    pw_loop_enter(pw_->loop);
    // Everything pending first, then at most one wait.
    int waitMs = 0;
    for (;;) {
        const int n = pw_loop_iterate(pw_->loop, waitMs);
        if (n < 0 || (n == 0 && waitMs == timeoutMs)) break;
        if (n == 0) waitMs = timeoutMs;
        if (n > 0 && waitMs > 0) break;
    }
    pw_loop_leave(pw_->loop);
}

const Bitmap* PipeWireReader::Picture(int timeoutMs) {
    Pump(0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!havePicture_ && !lost_ && !paused_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        Pump(int(left.count()));
    }
    return havePicture_ && !lost_ && !paused_ ? &picture_ : nullptr;
}

void PipeWireReader::OnFormat(uint32_t format, int32_t width, int32_t height) {
    bool swap = false;
    if (!Supported(format, swap) || width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        error_ = "the screen stream has a picture format the program cannot read";
        return;
    }
    format_ = format;
    if (width != picture_.Width() || height != picture_.Height()) {
        picture_ = Bitmap(width, height);
        havePicture_ = false;
    }
    uint8_t space[256];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(space, sizeof(space));
    const spa_pod* params[] = {BuffersParam(b)};
    pw_stream_update_params(pw_->stream, params, 1);
}

void PipeWireReader::OnProcess() {
    // Only the newest frame counts: older ones go back unread.
    pw_buffer* newest = nullptr;
    while (pw_buffer* b = pw_stream_dequeue_buffer(pw_->stream)) {
        if (newest) pw_stream_queue_buffer(pw_->stream, newest);
        newest = b;
    }
    if (!newest) return;
    Convert(newest);
    pw_stream_queue_buffer(pw_->stream, newest);
}

void PipeWireReader::Convert(pw_buffer* buffer) {
    const spa_buffer* b = buffer->buffer;
    if (!b || b->n_datas < 1 || picture_.IsNull()) return;
    const spa_data& d = b->datas[0];
    // A frame with no pixels (a cursor-only or a corrupted one) leaves the picture as it was.
    if (!d.data || !d.chunk || d.chunk->size == 0 || (d.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED)) return;
    const int32_t w = picture_.Width(), h = picture_.Height();
    const int32_t stride = d.chunk->stride > 0 ? d.chunk->stride : w * 4;
    if (stride < w * 4 || uint64_t(d.chunk->offset) + uint64_t(stride) * uint64_t(h) > d.maxsize) return;
    bool swap = false;
    Supported(format_, swap);
    const auto* base = static_cast<const uint8_t*>(d.data) + d.chunk->offset;
    for (int32_t y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(base + size_t(y) * size_t(stride));
        uint32_t* dst = picture_.Row(y);
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t p = src[x] & 0x00FFFFFF;
            dst[x] = swap ? (p & 0x00FF00) | ((p & 0xFF) << 16) | (p >> 16) : p;
        }
    }
    pixelsConverted_ += uint64_t(w) * uint64_t(h);
    ++frames_;
    havePicture_ = true;
}

void PipeWireReader::OnLost(const char* why) {
    if (lost_) return;
    lost_ = true;
    error_ = why;
}

}  // namespace pz::portal
