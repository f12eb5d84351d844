#include "platform/x11/window_cache.h"

#include <cstdlib>

namespace pz::x11 {

WindowCache::WindowCache(xcb_connection_t* c, xcb_window_t root, const Atoms& atoms)
    : c_(c), root_(root), atoms_(atoms) {
    // Moves, maps and unmaps of frames and of unmanaged top-level windows.
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c_);
}

void WindowCache::Apply(const xcb_generic_event_t& event) {
    switch (event.response_type & 0x7F) {
    case XCB_PROPERTY_NOTIFY:
        known_.erase(reinterpret_cast<const xcb_property_notify_event_t&>(event).window);
        break;
    case XCB_CONFIGURE_NOTIFY:
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY:
    case XCB_DESTROY_NOTIFY:
    case XCB_REPARENT_NOTIFY:
    case XCB_GRAVITY_NOTIFY: {
        // These events share their layout up to the two window fields.
        const auto& e = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        // A root child changed: it may be the frame of any cached client, whose position
        // and visibility follow it without an event of their own.
        if (e.event == root_) known_.clear();
        else known_.erase(e.window);
        break;
    }
    default:
        break;  // errors from watching a window that already vanished, and the like
    }
}

void WindowCache::Drain() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        Apply(*e);
        std::free(e);
    }
    checked_ = Clock::now();
}

std::vector<WindowInfo> WindowCache::Fetch(const std::vector<xcb_window_t>& windows) {
    // Watch first: a change after the server has answered then always reaches us.
    uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    for (xcb_window_t w : windows) xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
    auto infos = FetchWindowInfo(c_, root_, atoms_, windows);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (infos[i].exists) known_[windows[i]] = infos[i];
    }
    // Events queued while we waited may tell of a change made after an answer was read:
    // applied after storing, they drop what might already be stale.
    Drain();
    return infos;
}

void WindowCache::Refresh(const std::vector<xcb_window_t>& windows) {
    Drain();
    std::vector<xcb_window_t> missing;
    for (xcb_window_t w : windows) {
        if (!known_.count(w)) missing.push_back(w);
    }
    if (!missing.empty()) Fetch(missing);
}

WindowInfo WindowCache::Get(xcb_window_t w) {
    if (Clock::now() - checked_ >= CHECK_INTERVAL) {
        // One round trip makes every event the server sent before it readable.
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }
    // Whatever has arrived is read every time, without a round trip: a click placed from a
    // window's position must not use one the window left a few milliseconds ago.
    Drain();
    auto it = known_.find(w);
    if (it != known_.end()) return it->second;
    // The answer itself, even if an event has since dropped it from the cache: nothing
    // fresher can be had without asking again.
    return Fetch({w})[0];
}

}  // namespace pz::x11
