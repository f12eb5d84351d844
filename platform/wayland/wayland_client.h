#pragma once
// One connection to a Wayland compositor and the globals the backend binds: outputs (with
// their logical place from xdg-output), the seat, shared memory and the wlroots managers.
// Every wait is bounded, and a broken connection turns Lost() true for good.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

struct wl_display;
struct wl_registry;
struct wl_output;
struct wl_seat;
struct wl_shm;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;
struct zwlr_screencopy_manager_v1;
struct zwlr_virtual_pointer_manager_v1;
struct zwp_virtual_keyboard_manager_v1;

namespace pz::wayland {

struct Output {
    uint32_t name = 0;  // the registry's name
    wl_output* output = nullptr;
    zxdg_output_v1* xdgOutput = nullptr;
    std::string connector;     // "HEADLESS-1", as the compositor's IPC names it
    int32_t pixelWidth = 0;    // the current mode: what a capture holds
    int32_t pixelHeight = 0;
    Rect logical;              // in the compositor's layout, where windows and the pointer live
    int32_t integerScale = 1;  // wl_output's, used only without xdg-output
};

// Output pixels per logical pixel. The logical size is the pixel size divided by the scale
// and rounded down, so the plain quotient is a little off (1280 / 853); scales come in 120ths.
double ScaleOf(const Output& out);

class WaylandClient {
public:
    // Connects to displayName (empty: $WAYLAND_DISPLAY) and binds the globals.
    explicit WaylandClient(const std::string& displayName);
    ~WaylandClient();
    WaylandClient(const WaylandClient&) = delete;
    WaylandClient& operator=(const WaylandClient&) = delete;

    bool Ok() const { return display_ != nullptr; }
    bool Lost();
    wl_display* Display() const { return display_; }

    // Sends what is queued and handles every event the compositor sent before it answers.
    bool Roundtrip();
    // Handles the events that arrive within timeoutMs (0: only those already here).
    bool Dispatch(int timeoutMs);

    const std::vector<std::unique_ptr<Output>>& Outputs() const { return outputs_; }
    // The box around every output, in logical layout coordinates.
    Rect Layout() const;
    wl_seat* Seat() const { return seat_; }
    wl_shm* Shm() const { return shm_; }
    zwlr_screencopy_manager_v1* Screencopy() const { return screencopy_; }
    uint32_t ScreencopyVersion() const { return screencopyVersion_; }
    zwlr_virtual_pointer_manager_v1* PointerManager() const { return pointerManager_; }
    uint32_t PointerManagerVersion() const { return pointerManagerVersion_; }
    zwp_virtual_keyboard_manager_v1* KeyboardManager() const { return keyboardManager_; }
    wl_registry* Registry() const { return registry_; }
    // The foreign-toplevel manager is bound by its user, whose listener must be in place
    // before the first event: 0 when the compositor has none.
    uint32_t ToplevelsName() const { return toplevelsName_; }
    uint32_t ToplevelsVersion() const { return toplevelsVersion_; }

    // Registry callbacks.
    void OnGlobal(wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
    void OnGlobalRemove(uint32_t name);
    Output* FindOutput(const void* proxy);

private:
    void WatchOutput(Output& out);

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    bool lost_ = false;
    std::vector<std::unique_ptr<Output>> outputs_;
    wl_seat* seat_ = nullptr;
    wl_shm* shm_ = nullptr;
    zxdg_output_manager_v1* xdgOutputs_ = nullptr;
    zwlr_screencopy_manager_v1* screencopy_ = nullptr;
    uint32_t screencopyVersion_ = 0;
    zwlr_virtual_pointer_manager_v1* pointerManager_ = nullptr;
    uint32_t pointerManagerVersion_ = 0;
    zwp_virtual_keyboard_manager_v1* keyboardManager_ = nullptr;
    uint32_t toplevelsName_ = 0;
    uint32_t toplevelsVersion_ = 0;
};

}  // namespace pz::wayland
