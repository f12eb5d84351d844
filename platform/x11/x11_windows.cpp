// Window services of the X11 backend: enumeration, properties, geometry, focus and resizing.
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>

#include "platform/page_area.h"
#include "platform/window_classes.h"
#include "platform/x11/x11_desktop_impl.h"

namespace pz::x11 {

namespace {

// Browsers report their own WM_CLASS; the rest of the program knows them by these names.
std::string NeutralClassName(const WindowInfo& info) {
    std::string browser = BrowserClass(info.wmClass);
    if (!browser.empty()) return browser;
    return info.wmClass.empty() ? info.instance : info.wmClass;
}

bool IsPage(WindowHandle w) { return (w & PAGE_TAG) != 0; }
Window XId(WindowHandle w) { return Window(w & ~PAGE_TAG); }

}  // namespace

bool X11Desktop::IsChromeApp(const WindowInfo& info) {
    // A tabbed browser window (role "browser") has toolbars above the page; only an app
    // window's client area is the page.
    return info.exists && NeutralClassName(info) == CHROME_CLASS && info.role != "browser";
}

bool X11Desktop::PageRect(Window client, Rect& out) {
    // How long a page found in a picture is taken as still there.
    constexpr auto PAGE_KEPT = std::chrono::milliseconds(250);
    const WindowInfo info = Info(client);
    if (!info.exists || !info.viewable) return false;
    const Rect clientRect{info.x, info.y, info.x + info.width, info.y + info.height};
    if (IsChromeApp(info)) {
        out = clientRect;
        return true;
    }
    const std::string cls = NeutralClassName(info);
    if (cls != CHROME_CLASS && cls != FIREFOX_CLASS) return false;
    PageSeen& seen = pageSeen_;
    if (seen.client != client || !(seen.clientRect == clientRect) || Clock::now() - seen.when > PAGE_KEPT) {
        Bitmap picture;
        Rect page;
        const bool found = CaptureScreen({clientRect.left, clientRect.top, clientRect.right - 1, clientRect.bottom - 1},
                                         picture) &&
                           FindPageArea(picture, page);
        seen = PageSeen{client, clientRect, Clock::now(), found,
                        Rect{page.left + info.x, page.top + info.y, page.right + info.x, page.bottom + info.y}};
    }
    if (!seen.found) return false;
    out = seen.page;
    return true;
}

std::vector<WindowHandle> X11Desktop::TopLevelWindows() {
    if (x_->Lost()) return {};
    bool managed = false;
    std::vector<xcb_window_t> list;
    if (HasWindowManager()) list = ReadWindowList(x_->Xcb(), x_->Root(), atoms_.netClientListStacking, &managed);
    if (!managed) list = QueryChildren(x_->Xcb(), x_->Root());
    std::reverse(list.begin(), list.end());  // top of the z-order first
    // The list's reply has come, so the cache can bring itself up to date.
    cache_->Refresh(list);
    return std::vector<WindowHandle>(list.begin(), list.end());
}

bool X11Desktop::IsWindow(WindowHandle w) { return w != 0 && Info(XId(w)).exists; }

bool X11Desktop::IsVisible(WindowHandle w) {
    WindowInfo info = Info(XId(w));
    // A minimised window is unmapped on X11 but still counts as shown, as an iconic window does.
    return info.viewable || (!IsPage(w) && IsMinimised(w));
}

bool X11Desktop::IsMinimised(WindowHandle w) {
    if (IsPage(w)) return false;
    WindowInfo info = Info(XId(w));
    return info.exists && (info.hiddenState || (info.hasWmState && info.wmState == IconicState));
}

bool X11Desktop::IsNormalTopLevel(WindowHandle w) {
    if (IsPage(w)) return false;
    WindowInfo info = Info(XId(w));
    if (!info.exists || info.overrideRedirect) return false;
    // A managed client is top-level by definition; only the rest need the tree walked.
    if (!info.hasWmState && Parent(w) != 0) return false;
    // Desktop, dock, menu, tooltip, notification, splash ...: anything typed but not these two.
    if (info.windowTypes.empty()) return true;
    return std::any_of(info.windowTypes.begin(), info.windowTypes.end(), [&](xcb_atom_t t) {
        return t == atoms_.netWmWindowTypeNormal || t == atoms_.netWmWindowTypeDialog;
    });
}

std::string X11Desktop::ClassName(WindowHandle w) {
    WindowInfo info = Info(XId(w));
    if (!info.exists) return "";
    const std::string cls = NeutralClassName(info);
    if (IsPage(w)) return cls == FIREFOX_CLASS ? FIREFOX_CLASS : PAGE_CLASS;
    return cls;
}

std::string X11Desktop::Title(WindowHandle w) {
    if (IsPage(w)) return "";
    return Info(XId(w)).title;
}

bool X11Desktop::WindowRect(WindowHandle w, Rect& out) {
    WindowInfo i = Info(XId(w));
    if (!i.exists) return false;
    if (IsPage(w)) return PageRect(XId(w), out);
    int32_t left = i.border, right = i.border, top = i.border, bottom = i.border;
    if (i.hasFrameExtents) {
        left = i.extents[0];
        right = i.extents[1];
        top = i.extents[2];
        bottom = i.extents[3];
    }
    out = Rect{i.x - left, i.y - top, i.x + i.width + right, i.y + i.height + bottom};
    return true;
}

WindowHandle X11Desktop::Parent(WindowHandle w) {
    if (IsPage(w)) return IsWindow(w) ? XId(w) : 0;
    if (x_->Lost()) return 0;
    xcb_window_t parent = QueryParent(x_->Xcb(), xcb_window_t(w));
    // A managed client sits in the manager's frame, yet is a top-level window to its user.
    if (parent == 0 || parent == x_->Root() || Info(XId(w)).hasWmState) return 0;
    return parent;
}

void X11Desktop::AppendChildren(Window w, std::vector<WindowHandle>& out) {
    auto children = QueryChildren(x_->Xcb(), xcb_window_t(w));
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        out.push_back(*it);
        AppendChildren(*it, out);
    }
}

std::vector<WindowHandle> X11Desktop::Children(WindowHandle w) {
    std::vector<WindowHandle> out;
    if (IsPage(w) || x_->Lost()) return out;
    Rect page;
    if (PageRect(XId(w), page)) out.push_back(w | PAGE_TAG);
    AppendChildren(XId(w), out);
    return out;
}

WindowHandle X11Desktop::ClientOf(Window w) {
    if (Info(w).hasWmState) return w;
    for (xcb_window_t child : QueryChildren(x_->Xcb(), xcb_window_t(w))) {
        WindowHandle client = ClientOf(child);
        if (client != child || Info(child).hasWmState) return client;
    }
    return w;
}

WindowHandle X11Desktop::TopLevelOf(Window w) {
    if (w == 0 || w == x_->Root()) return 0;
    for (;;) {
        xcb_window_t parent = QueryParent(x_->Xcb(), xcb_window_t(w));
        if (parent == 0) return 0;
        if (parent == x_->Root()) return ClientOf(w);
        w = parent;
    }
}

WindowHandle X11Desktop::ForegroundWindow() {
    if (x_->Lost()) return 0;
    if (HasWindowManager()) {
        auto active = ReadWindowList(x_->Xcb(), x_->Root(), atoms_.netActiveWindow);
        return active.empty() ? 0 : active[0];
    }
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x_->Dpy(), &focus, &revert);
    return focus == PointerRoot ? 0 : TopLevelOf(focus);
}

void X11Desktop::SendClientMessage(Window w, Atom type, long a0, long a1, long a2, long a3, long a4) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    long data[5] = {a0, a1, a2, a3, a4};
    std::copy(data, data + 5, e.xclient.data.l);
    XSendEvent(x_->Dpy(), x_->Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

bool X11Desktop::SetForegroundWindow(WindowHandle w) {
    if (!IsWindow(w)) return false;
    Window id = XId(w);
    cache_->Forget(xcb_window_t(id));
    if (HasWindowManager()) {
        // Source 2 (a pager): the manager obeys instead of applying focus-stealing rules.
        return x_->Checked([&] { SendClientMessage(id, atoms_.netActiveWindow, 2, CurrentTime, 0, 0, 0); });
    }
    return x_->Checked([&] {
        XRaiseWindow(x_->Dpy(), id);
        XSetInputFocus(x_->Dpy(), id, RevertToParent, CurrentTime);
    });
}

WindowHandle X11Desktop::WindowFromPoint(Point p) {
    if (x_->Lost()) return 0;
    Window root = x_->Root(), child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(x_->Dpy(), root, root, p.x, p.y, &x, &y, &child);
    if (child == 0) return (p.x >= 0 && p.y >= 0 && p.x < ScreenWidth() && p.y < ScreenHeight()) ? root : 0;
    Window client = ClientOf(child);
    // Frame and title bar belong to the top-level window; inside the client, go deepest.
    Window deepest = client;
    for (Window sub = client; sub != 0;) {
        deepest = sub;
        if (!XTranslateCoordinates(x_->Dpy(), root, deepest, p.x, p.y, &x, &y, &sub)) break;
    }
    Rect page;
    if (deepest == client && PageRect(client, page)) {
        if (p.x >= page.left && p.x < page.right && p.y >= page.top && p.y < page.bottom) {
            return client | PAGE_TAG;
        }
    }
    return deepest;
}

bool X11Desktop::IsOwnWindow(WindowHandle w) {
    // Toolkits set _NET_WM_PID on every top-level window, dialogs and message boxes included.
    const uint32_t pid = Info(XId(w)).pid;
    return pid != 0 && pid == uint32_t(getpid());
}

bool X11Desktop::ResizeWindow(WindowHandle w, int32_t width, int32_t height) {
    Rect outer;
    if (IsPage(w) || !WindowRect(w, outer)) return false;
    WindowInfo i = Info(XId(w));
    // The manager would ignore the request or take the window out of its maximised state.
    if (i.maximised) return false;
    int32_t clientWidth = width - (outer.Width() - i.width);
    int32_t clientHeight = height - (outer.Height() - i.height);
    if (clientWidth < 1 || clientHeight < 1) return false;
    cache_->Forget(xcb_window_t(XId(w)));
    // A plain ConfigureRequest: the manager keeps the position (north-west gravity) and the
    // stacking order, and without a manager the server does.
    return x_->Checked([&] { XResizeWindow(x_->Dpy(), XId(w), unsigned(clientWidth), unsigned(clientHeight)); });
}

}  // namespace pz::x11
