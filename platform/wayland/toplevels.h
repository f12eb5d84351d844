#pragma once
// The foreign-toplevel protocol: titles, app ids and states (activated, minimised) of every
// window, kept current by the compositor's events. It has no rectangles and no stacking
// order: the active window is put first, and a window is taken to cover its whole output.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/wayland/window_list.h"

struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

namespace pz::wayland {

class WaylandClient;

class ToplevelList {
public:
    explicit ToplevelList(WaylandClient& client);
    ~ToplevelList();
    ToplevelList(const ToplevelList&) = delete;
    ToplevelList& operator=(const ToplevelList&) = delete;

    bool Available() const { return manager_ != nullptr; }
    WindowList Windows() const;
    bool Activate(uint64_t id);

    struct Entry {
        ToplevelList* list = nullptr;
        zwlr_foreign_toplevel_handle_v1* handle = nullptr;
        WindowEntry pending;  // filled by events, made current by "done"
        WindowEntry current;
        bool announced = false;
    };
    // Protocol callbacks.
    void OnToplevel(zwlr_foreign_toplevel_handle_v1* handle);
    void OnClosed(Entry* entry);
    void OnFinished() { manager_ = nullptr; }

private:
    WaylandClient& client_;
    zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
    std::map<uint64_t, std::unique_ptr<Entry>> entries_;
    uint64_t nextId_;
};

}  // namespace pz::wayland
