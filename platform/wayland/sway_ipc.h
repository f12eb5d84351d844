#pragma once
// sway's IPC socket ($SWAYSOCK): the tree of containers gives what the protocols do not,
// window rectangles, the focused and visible windows and a stacking order; commands focus
// and resize a window.
#include <optional>
#include <string>

#include "platform/wayland/window_list.h"

namespace pz::wayland {

class SwayIpc {
public:
    // socketPath empty: $SWAYSOCK. Connects lazily, again after a failure.
    explicit SwayIpc(std::string socketPath = {});
    ~SwayIpc();
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

    bool Available() const { return !path_.empty(); }
    // Every window, top of the stacking order first; nothing when the IPC does not answer.
    std::optional<WindowList> Windows();
    // A command for one container ("focus", "resize set ..."); true when sway accepted it.
    bool Command(uint64_t id, const std::string& command);

private:
    std::optional<std::string> Request(uint32_t type, const std::string& payload);
    bool Connect();

    std::string path_;
    int fd_ = -1;
};

// The windows of a get_tree reply, top of the stacking order first: visible floating windows
// (the last drawn first), visible tiled ones, then the rest. Empty for a reply that is not a tree.
WindowList ParseSwayTree(const std::string& json);

}  // namespace pz::wayland
