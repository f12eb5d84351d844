#include "platform/wayland/wayland_client.h"

#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstring>

#include "virtual-keyboard-unstable-v1.h"
#include "wlr-screencopy-unstable-v1.h"
#include "wlr-virtual-pointer-unstable-v1.h"
#include "xdg-output-unstable-v1.h"

namespace pz::wayland {

namespace {

// The versions whose requests and events the backend knows; a newer compositor is bound at these.
constexpr uint32_t OUTPUT_VERSION = 2;
constexpr uint32_t XDG_OUTPUT_VERSION = 2;
constexpr uint32_t SCREENCOPY_VERSION = 3;
constexpr uint32_t POINTER_MANAGER_VERSION = 2;

template <typename T>
T* Bind(wl_registry* registry, uint32_t name, const wl_interface* interface, uint32_t offered, uint32_t known) {
    return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, known)));
}

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    static_cast<WaylandClient*>(data)->OnGlobal(registry, name, interface, version);
}
void GlobalRemove(void* data, wl_registry*, uint32_t name) { static_cast<WaylandClient*>(data)->OnGlobalRemove(name); }
const wl_registry_listener REGISTRY{Global, GlobalRemove};

void OutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t) {}
void OutputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
    auto* out = static_cast<Output*>(data);
    out->pixelWidth = width;
    out->pixelHeight = height;
}
void OutputDone(void*, wl_output*) {}
void OutputScale(void* data, wl_output*, int32_t factor) { static_cast<Output*>(data)->integerScale = factor; }
// Bound at version 2: the name and description events of version 4 never come.
const wl_output_listener OUTPUT{OutputGeometry, OutputMode, OutputDone, OutputScale, nullptr, nullptr};

void XdgPosition(void* data, zxdg_output_v1*, int32_t x, int32_t y) {
    auto* out = static_cast<Output*>(data);
    const int32_t w = out->logical.Width(), h = out->logical.Height();
    out->logical = Rect{x, y, x + w, y + h};
}
void XdgSize(void* data, zxdg_output_v1*, int32_t width, int32_t height) {
    auto* out = static_cast<Output*>(data);
    out->logical.right = out->logical.left + width;
    out->logical.bottom = out->logical.top + height;
}
void XdgDone(void*, zxdg_output_v1*) {}
void XdgName(void* data, zxdg_output_v1*, const char* name) { static_cast<Output*>(data)->connector = name; }
void XdgDescription(void*, zxdg_output_v1*, const char*) {}
const zxdg_output_v1_listener XDG_OUTPUT{XdgPosition, XdgSize, XdgDone, XdgName, XdgDescription};

}  // namespace

double ScaleOf(const Output& out) {
    const double quotient = double(out.pixelWidth) / std::max(out.logical.Width(), 1);
    return std::max(std::round(quotient * 120.0) / 120.0, 1.0 / 120.0);
}

Rect WaylandClient::Layout() const {
    if (outputs_.empty()) return {};
    Rect box = outputs_.front()->logical;
    for (const auto& out : outputs_) {
        box.left = std::min(box.left, out->logical.left);
        box.top = std::min(box.top, out->logical.top);
        box.right = std::max(box.right, out->logical.right);
        box.bottom = std::max(box.bottom, out->logical.bottom);
    }
    return box;
}

WaylandClient::WaylandClient(const std::string& displayName) {
    display_ = wl_display_connect(displayName.empty() ? nullptr : displayName.c_str());
    if (!display_) return;
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &REGISTRY, this);
    // First the globals, then the outputs' modes and names they bound.
    Roundtrip();
    Roundtrip();
    for (auto& out : outputs_) {
        // Without xdg-output, the integer scale is the best guess of the logical size.
        if (out->xdgOutput || out->logical.Width() > 0) continue;
        const int32_t s = std::max(out->integerScale, 1);
        out->logical = Rect{0, 0, out->pixelWidth / s, out->pixelHeight / s};
    }
}

WaylandClient::~WaylandClient() {
    if (!display_) return;
    // The compositor drops every object of ours with the connection.
    wl_display_disconnect(display_);
}

void WaylandClient::OnGlobal(wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    const std::string_view is(interface);
    if (is == wl_output_interface.name) {
        auto out = std::make_unique<Output>();
        out->name = name;
        out->output = Bind<wl_output>(registry, name, &wl_output_interface, version, OUTPUT_VERSION);
        wl_output_add_listener(out->output, &OUTPUT, out.get());
        outputs_.push_back(std::move(out));
        WatchOutput(*outputs_.back());
    } else if (is == wl_seat_interface.name && !seat_) {
        seat_ = Bind<wl_seat>(registry, name, &wl_seat_interface, version, 1);
    } else if (is == wl_shm_interface.name) {
        shm_ = Bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
    } else if (is == zxdg_output_manager_v1_interface.name) {
        xdgOutputs_ = Bind<zxdg_output_manager_v1>(registry, name, &zxdg_output_manager_v1_interface, version,
                                                   XDG_OUTPUT_VERSION);
        for (auto& out : outputs_) WatchOutput(*out);
    } else if (is == zwlr_screencopy_manager_v1_interface.name) {
        screencopyVersion_ = std::min(version, SCREENCOPY_VERSION);
        screencopy_ = Bind<zwlr_screencopy_manager_v1>(registry, name, &zwlr_screencopy_manager_v1_interface,
                                                       version, SCREENCOPY_VERSION);
    } else if (is == zwlr_virtual_pointer_manager_v1_interface.name) {
        pointerManagerVersion_ = std::min(version, POINTER_MANAGER_VERSION);
        pointerManager_ = Bind<zwlr_virtual_pointer_manager_v1>(
            registry, name, &zwlr_virtual_pointer_manager_v1_interface, version, POINTER_MANAGER_VERSION);
    } else if (is == zwp_virtual_keyboard_manager_v1_interface.name) {
        keyboardManager_ = Bind<zwp_virtual_keyboard_manager_v1>(
            registry, name, &zwp_virtual_keyboard_manager_v1_interface, version, 1);
    } else if (is == "zwlr_foreign_toplevel_manager_v1") {
        toplevelsName_ = name;
        toplevelsVersion_ = version;
    }
}

void WaylandClient::WatchOutput(Output& out) {
    if (!xdgOutputs_ || out.xdgOutput) return;
    out.xdgOutput = zxdg_output_manager_v1_get_xdg_output(xdgOutputs_, out.output);
    zxdg_output_v1_add_listener(out.xdgOutput, &XDG_OUTPUT, &out);
}

void WaylandClient::OnGlobalRemove(uint32_t name) {
    // An unplugged output: its proxies stay until we drop them; a capture on it fails softly.
    std::erase_if(outputs_, [&](const std::unique_ptr<Output>& out) {
        if (out->name != name) return false;
        if (out->xdgOutput) zxdg_output_v1_destroy(out->xdgOutput);
        wl_output_destroy(out->output);
        return true;
    });
}

Output* WaylandClient::FindOutput(const void* proxy) {
    for (auto& out : outputs_) {
        if (out->output == proxy) return out.get();
    }
    return nullptr;
}

bool WaylandClient::Lost() {
    if (!display_ || lost_) return true;
    lost_ = wl_display_get_error(display_) != 0;
    return lost_;
}

bool WaylandClient::Roundtrip() {
    if (Lost()) return false;
    return wl_display_roundtrip(display_) >= 0 && !Lost();
}

bool WaylandClient::Dispatch(int timeoutMs) {
    if (Lost()) return false;
    // The documented way to read without blocking another reader of the same display.
    while (wl_display_prepare_read(display_) != 0) {
        if (wl_display_dispatch_pending(display_) < 0) return !Lost();
    }
    if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(display_);
        lost_ = true;
        return false;
    }
    pollfd fd{wl_display_get_fd(display_), POLLIN, 0};
    int ready = poll(&fd, 1, timeoutMs);
    if (ready > 0 && (fd.revents & (POLLIN | POLLHUP | POLLERR))) {
        if (wl_display_read_events(display_) < 0) {
            lost_ = true;
            return false;
        }
    } else {
        wl_display_cancel_read(display_);
    }
    return wl_display_dispatch_pending(display_) >= 0 && !Lost();
}

}  // namespace pz::wayland
