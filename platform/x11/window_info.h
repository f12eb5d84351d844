#pragma once
// What the backend reads about one window: attributes, geometry and the ICCCM and EWMH
// properties, fetched for many windows at once over XCB so a whole list costs one round trip.
#include <xcb/xcb.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pz::x11 {

struct Atoms {
    xcb_atom_t utf8String, compoundText, wmClass, wmName, netWmName, wmState, netWmState,
        netWmStateHidden, netFrameExtents, netWmWindowType, netWmWindowTypeNormal,
        netWmWindowTypeDialog, wmWindowRole, netClientListStacking, netSupportingWmCheck,
        netActiveWindow, netWmStateMaximizedVert, netWmStateMaximizedHorz, netWmStateFullscreen, netWmPid;
};

// Interns every atom the backend uses in one round trip.
Atoms InternAtoms(xcb_connection_t* c);

struct WindowInfo {
    bool exists = false;
    bool viewable = false;
    bool overrideRedirect = false;
    int32_t x = 0, y = 0;  // client origin in root coordinates
    int32_t width = 0, height = 0, border = 0;
    bool hasFrameExtents = false;
    int32_t extents[4] = {0, 0, 0, 0};  // left, right, top, bottom
    std::string instance, wmClass;       // the two halves of WM_CLASS
    std::string title;                   // UTF-8
    std::string role;                    // WM_WINDOW_ROLE
    uint32_t pid = 0;                    // _NET_WM_PID, 0 when not set
    bool hasWmState = false;
    uint32_t wmState = 0;  // 1 normal, 3 iconic
    bool hiddenState = false;  // _NET_WM_STATE_HIDDEN
    bool maximised = false;    // maximised both ways, or full screen: its size is the manager's
    std::vector<xcb_atom_t> windowTypes;
};

// One entry per window, in order; vanished windows give exists = false.
std::vector<WindowInfo> FetchWindowInfo(xcb_connection_t* c, xcb_window_t root, const Atoms& atoms,
                                        const std::vector<xcb_window_t>& windows);

// Window-valued properties (_NET_CLIENT_LIST_STACKING, _NET_ACTIVE_WINDOW, ...); empty when
// the property is missing, which *present tells apart from an empty list.
std::vector<xcb_window_t> ReadWindowList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                         bool* present = nullptr);
// The window's children, bottom of the stacking order first.
std::vector<xcb_window_t> QueryChildren(xcb_connection_t* c, xcb_window_t window);
// 0 for a vanished window.
xcb_window_t QueryParent(xcb_connection_t* c, xcb_window_t window);

// A WM_NAME of type STRING is Latin-1; the rest of the program reads titles as UTF-8.
std::string Latin1ToUtf8(const std::string& text);

}  // namespace pz::x11
