#pragma once
// What the backend knows about windows, kept until the server says it changed. Every cached
// window is watched (PropertyChange and StructureNotify on our connection); the events that
// arrive drop exactly the entries they concern, and a change among the root's children (a
// frame moved, mapped or unmapped) drops them all. An idle desktop thus costs no requests,
// and the monitor's listing of thirty windows stays a matter of microseconds.
#include <xcb/xcb.h>

#include <chrono>
#include <map>
#include <vector>

#include "platform/x11/window_info.h"

namespace pz::x11 {

class WindowCache {
public:
    WindowCache(xcb_connection_t* c, xcb_window_t root, const Atoms& atoms);

    // The window as the server last described it. The events that have arrived are read on
    // every call, and a round trip at most every CHECK_INTERVAL makes sure all have: another
    // client's change shows at once, or within that time when the server is slow to tell.
    WindowInfo Get(xcb_window_t w);
    // Reads every window not known yet in one round trip; call after a reply from the server
    // (for instance the stacking list), so that the events it drains are current.
    void Refresh(const std::vector<xcb_window_t>& windows);
    // After our own change to a window, before the server's events about it arrive.
    void Forget(xcb_window_t w) { known_.erase(w); }

    static constexpr auto CHECK_INTERVAL = std::chrono::milliseconds(20);

private:
    using Clock = std::chrono::steady_clock;
    void Drain();
    void Apply(const xcb_generic_event_t& event);
    std::vector<WindowInfo> Fetch(const std::vector<xcb_window_t>& windows);

    xcb_connection_t* c_;
    xcb_window_t root_;
    const Atoms& atoms_;
    std::map<xcb_window_t, WindowInfo> known_;
    Clock::time_point checked_;
};

}  // namespace pz::x11
