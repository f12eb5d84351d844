#include "tests/wayland/pipewire_source.h"

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace pz::test {

struct PipeWireSource::Loop {
    pw_thread_loop* thread = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    spa_hook listener{};

    ~Loop() {
        if (thread) pw_thread_loop_stop(thread);
        if (stream) pw_stream_destroy(stream);
        if (core) pw_core_disconnect(core);
        if (context) pw_context_destroy(context);
        if (thread) pw_thread_loop_destroy(thread);
    }
};

namespace {

void StateChanged(void* data, pw_stream_state, pw_stream_state state, const char*) {
    auto* source = static_cast<PipeWireSource*>(data);
    source->OnState(int(state), 0);
}
void ParamChanged(void* data, uint32_t id, const spa_pod* param) {
    if (id == SPA_PARAM_Format && param) static_cast<PipeWireSource*>(data)->OnFormat();
}
void Process(void* data) { static_cast<PipeWireSource*>(data)->OnProcess(); }

pw_stream_events Events() {
    pw_stream_events e{};
    e.version = PW_VERSION_STREAM_EVENTS;
    e.state_changed = StateChanged;
    e.param_changed = ParamChanged;
    e.process = Process;
    return e;
}
const pw_stream_events EVENTS = Events();

}  // namespace

PipeWireSource::PipeWireSource(int32_t width, int32_t height)
    : pw_(std::make_unique<Loop>()), width_(width), height_(height) {
    pw_init(nullptr, nullptr);
    pw_->thread = pw_thread_loop_new("pz-test-source", nullptr);
    pw_->context = pw_context_new(pw_thread_loop_get_loop(pw_->thread), nullptr, 0);
    pw_thread_loop_start(pw_->thread);
    pw_thread_loop_lock(pw_->thread);
    pw_->core = pw_context_connect(pw_->context, nullptr, 0);
    if (pw_->core) {
        pw_->stream = pw_stream_new(pw_->core, "pz-test-source",
                                    pw_properties_new(PW_KEY_NODE_NAME, "pz-test-source", PW_KEY_MEDIA_CLASS, "Video/Source", PW_KEY_MEDIA_TYPE, "Video",
                                                      PW_KEY_MEDIA_CATEGORY, "Source", nullptr));
        pw_stream_add_listener(pw_->stream, &pw_->listener, &EVENTS, this);
        uint8_t space[1024];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(space, sizeof(space));
        const spa_rectangle size{uint32_t(width), uint32_t(height)};
        const spa_fraction rate{0, 1};
        const spa_pod* params[] = {static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
            SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
            SPA_POD_Id(SPA_VIDEO_FORMAT_BGRx), SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&size),
            SPA_FORMAT_VIDEO_framerate, SPA_POD_Fraction(&rate)))};
        pw_stream_connect(pw_->stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                          pw_stream_flags(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS), params, 1);
    }
    pw_thread_loop_unlock(pw_->thread);
}

PipeWireSource::~PipeWireSource() = default;

bool PipeWireSource::Ok() const { return pw_->stream != nullptr; }

void PipeWireSource::OnState(int state, uint32_t) {
    if (state >= PW_STREAM_STATE_PAUSED) node_ = pw_stream_get_node_id(pw_->stream);
    streaming_ = state == PW_STREAM_STATE_STREAMING;
}

void PipeWireSource::OnFormat() {
    uint8_t space[256];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(space, sizeof(space));
    const int32_t stride = width_ * 4;
    const spa_pod* params[] = {static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
        SPA_POD_CHOICE_RANGE_Int(4, 2, 8), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size,
        SPA_POD_Int(stride * height_), SPA_PARAM_BUFFERS_stride, SPA_POD_Int(stride), SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))))};
    pw_stream_update_params(pw_->stream, params, 1);
}

void PipeWireSource::Send(const Bitmap& picture) {
    pw_thread_loop_lock(pw_->thread);
    {
        std::lock_guard lock(mutex_);
        next_ = picture;
        pending_ = true;
    }
    pw_stream_trigger_process(pw_->stream);
    pw_thread_loop_unlock(pw_->thread);
}

void PipeWireSource::OnProcess() {
    std::lock_guard lock(mutex_);
    if (!pending_) return;
    pw_buffer* buffer = pw_stream_dequeue_buffer(pw_->stream);
    if (!buffer) return;
    spa_data& d = buffer->buffer->datas[0];
    const uint32_t stride = uint32_t(width_) * 4;
    if (d.data && d.maxsize >= stride * uint32_t(height_) && next_.Width() == width_ && next_.Height() == height_) {
        for (int32_t y = 0; y < height_; ++y)
            std::memcpy(static_cast<uint8_t*>(d.data) + size_t(y) * stride, next_.Row(y), stride);
        d.chunk->offset = 0;
        d.chunk->stride = int32_t(stride);
        d.chunk->size = stride * uint32_t(height_);
        pending_ = false;
        ++sent_;
    }
    pw_stream_queue_buffer(pw_->stream, buffer);
}

namespace {

// The ports pw-link lists (-o outputs, -i inputs) that belong to node.
std::vector<std::string> Ports(const char* direction, const std::string& node) {
    std::vector<std::string> ports;
    std::istringstream lines(RunProcess({"pw-link", direction}).out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(node + ":", 0) == 0) ports.push_back(line);
    return ports;
}

}  // namespace

bool LinkNodes(const std::string& source, const std::string& sink) {
    const auto outputs = Ports("-o", source), inputs = Ports("-i", sink);
    if (outputs.empty() || inputs.empty()) return false;
    bool ok = true;
    for (size_t i = 0; i < outputs.size() && i < inputs.size(); ++i)
        ok = RunProcess({"pw-link", outputs[i], inputs[i]}).exitCode == 0 && ok;
    return ok;
}

}  // namespace pz::test
