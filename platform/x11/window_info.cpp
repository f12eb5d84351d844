#include "platform/x11/window_info.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace pz::x11 {

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

constexpr uint32_t MAX_PROPERTY_WORDS = 4096;

// Every request for one window, sent before any reply is read.
struct Pending {
    xcb_get_window_attributes_cookie_t attributes;
    xcb_get_geometry_cookie_t geometry;
    xcb_translate_coordinates_cookie_t origin;
    xcb_get_property_cookie_t wmClass, netWmName, wmName, wmState, netWmState, extents, types, role, pid;
};

xcb_get_property_cookie_t AskProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
    return xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, MAX_PROPERTY_WORDS);
}

Pending Ask(xcb_connection_t* c, xcb_window_t root, const Atoms& a, xcb_window_t w) {
    return Pending{xcb_get_window_attributes(c, w),
                   xcb_get_geometry(c, w),
                   xcb_translate_coordinates(c, w, root, 0, 0),
                   AskProperty(c, w, XCB_ATOM_WM_CLASS),
                   AskProperty(c, w, a.netWmName),
                   AskProperty(c, w, XCB_ATOM_WM_NAME),
                   AskProperty(c, w, a.wmState),
                   AskProperty(c, w, a.netWmState),
                   AskProperty(c, w, a.netFrameExtents),
                   AskProperty(c, w, a.netWmWindowType),
                   AskProperty(c, w, a.wmWindowRole),
                   AskProperty(c, w, a.netWmPid)};
}

Reply<xcb_get_property_reply_t> Take(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(c, cookie, nullptr));
    if (r && r->type == XCB_NONE) r.reset();
    return r;
}

std::string Bytes(const xcb_get_property_reply_t& r) {
    auto* data = static_cast<const char*>(xcb_get_property_value(&r));
    std::string text(data, std::size_t(xcb_get_property_value_length(&r)));
    // Some clients include a terminating zero.
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

template <typename T>
std::vector<T> Words(const xcb_get_property_reply_t& r) {
    if (r.format != 32) return {};
    auto* data = static_cast<const T*>(xcb_get_property_value(&r));
    return std::vector<T>(data, data + xcb_get_property_value_length(&r) / 4);
}

void ReadClass(const Reply<xcb_get_property_reply_t>& r, WindowInfo& info) {
    if (!r) return;
    std::string both = Bytes(*r);
    std::size_t zero = both.find('\0');
    info.instance = both.substr(0, zero);
    if (zero != std::string::npos) info.wmClass = both.substr(zero + 1);
}

std::string ReadTitle(const Reply<xcb_get_property_reply_t>& netName,
                      const Reply<xcb_get_property_reply_t>& name, const Atoms& a) {
    if (netName && netName->type == a.utf8String) return Bytes(*netName);
    if (!name) return {};
    // STRING is Latin-1 by definition; COMPOUND_TEXT without escapes is too.
    if (name->type == a.utf8String) return Bytes(*name);
    return Latin1ToUtf8(Bytes(*name));
}

void ReadProperties(xcb_connection_t* c, const Atoms& a, const Pending& p, WindowInfo& info) {
    ReadClass(Take(c, p.wmClass), info);
    info.title = ReadTitle(Take(c, p.netWmName), Take(c, p.wmName), a);
    if (auto r = Take(c, p.role)) info.role = Bytes(*r);
    if (auto r = Take(c, p.pid)) {
        auto words = Words<uint32_t>(*r);
        if (!words.empty()) info.pid = words[0];
    }
    if (auto r = Take(c, p.wmState)) {
        auto words = Words<uint32_t>(*r);
        info.hasWmState = !words.empty();
        if (info.hasWmState) info.wmState = words[0];
    }
    if (auto r = Take(c, p.netWmState)) {
        bool vert = false, horz = false, full = false;
        for (xcb_atom_t s : Words<xcb_atom_t>(*r)) {
            info.hiddenState |= s == a.netWmStateHidden;
            vert |= s == a.netWmStateMaximizedVert;
            horz |= s == a.netWmStateMaximizedHorz;
            full |= s == a.netWmStateFullscreen;
        }
        info.maximised = (vert && horz) || full;
    }
    if (auto r = Take(c, p.extents)) {
        auto words = Words<uint32_t>(*r);
        info.hasFrameExtents = words.size() == 4;
        for (std::size_t i = 0; info.hasFrameExtents && i < 4; ++i) info.extents[i] = int32_t(words[i]);
    }
    if (auto r = Take(c, p.types)) info.windowTypes = Words<xcb_atom_t>(*r);
}

WindowInfo Collect(xcb_connection_t* c, const Atoms& a, const Pending& p) {
    WindowInfo info;
    Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(c, p.attributes, nullptr));
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, p.geometry, nullptr));
    Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(c, p.origin, nullptr));
    // A window that vanished mid-way answers some requests and not others: it is gone.
    info.exists = attributes && geometry && origin;
    if (info.exists) {
        info.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        info.overrideRedirect = attributes->override_redirect;
        info.x = origin->dst_x;
        info.y = origin->dst_y;
        info.width = geometry->width;
        info.height = geometry->height;
        info.border = geometry->border_width;
    }
    // Every reply is read, even for a vanished window, so none is left queued.
    ReadProperties(c, a, p, info);
    return info;
}

}  // namespace

Atoms InternAtoms(xcb_connection_t* c) {
    const char* names[] = {"UTF8_STRING", "COMPOUND_TEXT", "WM_CLASS", "WM_NAME", "_NET_WM_NAME",
                           "WM_STATE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN",
                           "_NET_FRAME_EXTENTS", "_NET_WM_WINDOW_TYPE",
                           "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_DIALOG",
                           "WM_WINDOW_ROLE", "_NET_CLIENT_LIST_STACKING",
                           "_NET_SUPPORTING_WM_CHECK", "_NET_ACTIVE_WINDOW",
                           "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
                           "_NET_WM_STATE_FULLSCREEN", "_NET_WM_PID"};
    constexpr std::size_t COUNT = sizeof names / sizeof names[0];
    static_assert(sizeof(Atoms) == COUNT * sizeof(xcb_atom_t));
    xcb_intern_atom_cookie_t cookies[COUNT];
    for (std::size_t i = 0; i < COUNT; ++i) {
        cookies[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(names[i])), names[i]);
    }
    xcb_atom_t values[COUNT] = {};
    for (std::size_t i = 0; i < COUNT; ++i) {
        Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, cookies[i], nullptr));
        values[i] = r ? r->atom : XCB_NONE;
    }
    Atoms atoms;
    std::memcpy(&atoms, values, sizeof atoms);
    return atoms;
}

std::vector<WindowInfo> FetchWindowInfo(xcb_connection_t* c, xcb_window_t root, const Atoms& atoms,
                                        const std::vector<xcb_window_t>& windows) {
    std::vector<Pending> pending;
    pending.reserve(windows.size());
    for (xcb_window_t w : windows) pending.push_back(Ask(c, root, atoms, w));
    std::vector<WindowInfo> infos;
    infos.reserve(windows.size());
    for (const Pending& p : pending) infos.push_back(Collect(c, atoms, p));
    return infos;
}

std::vector<xcb_window_t> ReadWindowList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                         bool* present) {
    auto r = Take(c, AskProperty(c, window, property));
    bool ok = r && r->type == XCB_ATOM_WINDOW;
    if (present) *present = ok;
    return ok ? Words<xcb_window_t>(*r) : std::vector<xcb_window_t>{};
}

std::vector<xcb_window_t> QueryChildren(xcb_connection_t* c, xcb_window_t window) {
    Reply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!r) return {};
    xcb_window_t* children = xcb_query_tree_children(r.get());
    return std::vector<xcb_window_t>(children, children + xcb_query_tree_children_length(r.get()));
}

xcb_window_t QueryParent(xcb_connection_t* c, xcb_window_t window) {
    Reply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    return r ? r->parent : 0;
}

std::string Latin1ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char ch : text) {
        if (ch < 0x80) {
            out += char(ch);
        } else {
            out += char(0xC0 | (ch >> 6));
            out += char(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

}  // namespace pz::x11
