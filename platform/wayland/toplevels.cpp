#include "platform/wayland/toplevels.h"

#include <wayland-client.h>

#include <algorithm>

#include "platform/wayland/wayland_client.h"
#include "wlr-foreign-toplevel-management-unstable-v1.h"

namespace pz::wayland {

namespace {

// Version 3 adds the parent event only; 2 is all the backend reads.
constexpr uint32_t TOPLEVEL_VERSION = 2;
// Our own ids, clear of the desktop window's.
constexpr uint64_t FIRST_ID = 0x100;

using Entry = ToplevelList::Entry;
Entry* Of(void* data) { return static_cast<Entry*>(data); }

void Title(void* d, zwlr_foreign_toplevel_handle_v1*, const char* title) { Of(d)->pending.title = title; }
void AppId(void* d, zwlr_foreign_toplevel_handle_v1*, const char* id) { Of(d)->pending.appId = id; }
void OutputEnter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void OutputLeave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void State(void* d, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
    WindowEntry& e = Of(d)->pending;
    e.focused = e.minimised = false;
    for (auto* s = static_cast<const uint32_t*>(states->data);
         reinterpret_cast<const char*>(s) < static_cast<const char*>(states->data) + states->size; ++s) {
        if (*s == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) e.focused = true;
        if (*s == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED) e.minimised = true;
    }
    e.visible = !e.minimised;
}
void Done(void* d, zwlr_foreign_toplevel_handle_v1*) {
    Of(d)->current = Of(d)->pending;
    Of(d)->announced = true;
}
void Closed(void* d, zwlr_foreign_toplevel_handle_v1*) { Of(d)->list->OnClosed(Of(d)); }
void Parent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}
const zwlr_foreign_toplevel_handle_v1_listener HANDLE{Title, AppId, OutputEnter, OutputLeave, State, Done, Closed,
                                                      Parent};

void Toplevel(void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* handle) {
    static_cast<ToplevelList*>(data)->OnToplevel(handle);
}
void Finished(void* data, zwlr_foreign_toplevel_manager_v1*) { static_cast<ToplevelList*>(data)->OnFinished(); }
const zwlr_foreign_toplevel_manager_v1_listener MANAGER{Toplevel, Finished};

}  // namespace

ToplevelList::ToplevelList(WaylandClient& client) : client_(client), nextId_(FIRST_ID) {
    if (client_.ToplevelsName() == 0) return;
    manager_ = static_cast<zwlr_foreign_toplevel_manager_v1*>(
        wl_registry_bind(client_.Registry(), client_.ToplevelsName(), &zwlr_foreign_toplevel_manager_v1_interface,
                         std::min(client_.ToplevelsVersion(), TOPLEVEL_VERSION)));
    zwlr_foreign_toplevel_manager_v1_add_listener(manager_, &MANAGER, this);
    client_.Roundtrip();
}

ToplevelList::~ToplevelList() {
    for (auto& [id, entry] : entries_) zwlr_foreign_toplevel_handle_v1_destroy(entry->handle);
    if (manager_ && !client_.Lost()) zwlr_foreign_toplevel_manager_v1_stop(manager_);
}

void ToplevelList::OnToplevel(zwlr_foreign_toplevel_handle_v1* handle) {
    auto entry = std::make_unique<Entry>();
    entry->handle = handle;
    entry->list = this;
    entry->pending.id = nextId_++;
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &HANDLE, entry.get());
    entries_[entry->pending.id] = std::move(entry);
}

void ToplevelList::OnClosed(Entry* entry) {
    const uint64_t id = entry->pending.id;
    zwlr_foreign_toplevel_handle_v1_destroy(entry->handle);
    entries_.erase(id);
}

WindowList ToplevelList::Windows() const {
    WindowList list;
    for (const auto& [id, entry] : entries_) {
        if (entry->announced) list.push_back(entry->current);
    }
    // The active window is the only one known to be on top.
    std::stable_partition(list.begin(), list.end(), [](const WindowEntry& e) { return e.focused; });
    return list;
}

bool ToplevelList::Activate(uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end() || !client_.Seat()) return false;
    zwlr_foreign_toplevel_handle_v1_activate(it->second->handle, client_.Seat());
    return client_.Roundtrip();
}

}  // namespace pz::wayland
