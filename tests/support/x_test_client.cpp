#include "tests/support/x_test_client.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <thread>

namespace pz::test {

namespace {

Atom A(::Display* d, const char* name) { return XInternAtom(d, name, False); }

void SetText(::Display* d, Window w, const char* property, const char* type, const std::string& text) {
    XChangeProperty(d, w, A(d, property), A(d, type), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

bool HasProperty(::Display* d, Window w, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(d, w, property, 0, 1, False, AnyPropertyType, &type, &format, &n, &after, &data);
    if (data) XFree(data);
    return status == Success && type != 0;
}

bool Contains(const std::vector<Window>& list, Window w) {
    return std::find(list.begin(), list.end(), w) != list.end();
}

}  // namespace

std::vector<Window> RootWindowList(::Display* display, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, name, False), 0,
                                    1024, False, XA_WINDOW, &type, &format, &count, &after, &data);
    std::vector<Window> list;
    if (status == Success && type == XA_WINDOW && data) {
        auto* ids = reinterpret_cast<const unsigned long*>(data);
        list.assign(ids, ids + count);
    }
    if (data) XFree(data);
    return list;
}

bool WaitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

Bitmap PatternPicture(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) b.SetPixel(x, y, Xrgb(uint8_t(x * 7), uint8_t(y * 5), uint8_t(x ^ y)));
    }
    return b;
}

XTestClient::XTestClient(const std::string& display) { dpy_ = XOpenDisplay(display.c_str()); }

XTestClient::~XTestClient() {
    if (!dpy_) return;
    for (Pixmap p : pixmaps_) XFreePixmap(dpy_, p);
    XCloseDisplay(dpy_);
}

Window XTestClient::Create(const TestWindowPlan& plan) {
    ::Display* d = dpy_;
    Window root = DefaultRootWindow(d);
    Window w = XCreateSimpleWindow(d, root, plan.x, plan.y, unsigned(plan.width), unsigned(plan.height), 0, 0, 0xC0C0C0);
    XSelectInput(d, w, plan.events | StructureNotifyMask);
    if (!plan.instance.empty() || !plan.wmClass.empty()) {
        std::string both = plan.instance + '\0' + plan.wmClass + '\0';
        SetText(d, w, "WM_CLASS", "STRING", both);
    }
    if (!plan.utf8Title.empty()) SetText(d, w, "_NET_WM_NAME", "UTF8_STRING", plan.utf8Title);
    if (!plan.latin1Title.empty()) SetText(d, w, "WM_NAME", "STRING", plan.latin1Title);
    if (!plan.role.empty()) SetText(d, w, "WM_WINDOW_ROLE", "STRING", plan.role);
    if (!plan.windowType.empty()) {
        Atom type = A(d, plan.windowType.c_str());
        XChangeProperty(d, w, A(d, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&type), 1);
    }
    // Ask the manager to keep our position.
    XSizeHints hints{};
    hints.flags = USPosition | PPosition;
    hints.x = plan.x;
    hints.y = plan.y;
    XSetWMNormalHints(d, w, &hints);
    if (!plan.picture.IsNull()) {
        int screen = DefaultScreen(d);
        Pixmap p = XCreatePixmap(d, w, unsigned(plan.picture.Width()), unsigned(plan.picture.Height()),
                                 unsigned(DefaultDepth(d, screen)));
        Bitmap copy = plan.picture;
        XImage* image = XCreateImage(d, DefaultVisual(d, screen), unsigned(DefaultDepth(d, screen)), ZPixmap, 0,
                                     reinterpret_cast<char*>(copy.Row(0)), unsigned(copy.Width()),
                                     unsigned(copy.Height()), 32, 0);
        GC gc = XCreateGC(d, p, 0, nullptr);
        XPutImage(d, p, gc, image, 0, 0, 0, 0, unsigned(copy.Width()), unsigned(copy.Height()));
        XFreeGC(d, gc);
        image->data = nullptr;
        XDestroyImage(image);
        XSetWindowBackgroundPixmap(d, w, p);
        pixmaps_.push_back(p);
    }
    XMapWindow(d, w);
    XEvent e;
    NextEvent(w, MapNotify, e);
    bool managed = HasProperty(d, root, A(d, "_NET_SUPPORTING_WM_CHECK"));
    // Openbox maps a window before it lists it; tests read the list.
    if (managed) {
        WaitUntil([&] {
            return HasProperty(d, w, A(d, "_NET_FRAME_EXTENTS")) &&
                   Contains(RootWindowList(d, "_NET_CLIENT_LIST_STACKING"), w);
        });
    }
    XClearWindow(d, w);
    XSync(d, False);
    return w;
}

void XTestClient::Destroy(Window w) {
    XDestroyWindow(dpy_, w);
    XSync(dpy_, False);
}

void XTestClient::Minimise(Window w) {
    XIconifyWindow(dpy_, w, DefaultScreen(dpy_));
    XSync(dpy_, False);
}

Window XTestClient::Frame(Window w) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    for (;;) {
        if (!XQueryTree(dpy_, w, &root, &parent, &children, &n)) return 0;
        if (children) XFree(children);
        if (parent == root) return w;
        w = parent;
    }
}

bool XTestClient::NextEvent(Window w, int type, XEvent& out, std::chrono::milliseconds timeout) {
    return WaitUntil([&] { return XCheckTypedWindowEvent(dpy_, w, type, &out) == True; }, timeout);
}

void XTestClient::SetButtonsSwapped(bool swapped) {
    // The map must keep its length; the server answers MappingBusy while a button is down,
    // and tests call this with none held.
    unsigned char map[256];
    int n = XGetPointerMapping(dpy_, map, sizeof map);
    for (int i = 0; i < n; ++i) map[i] = (unsigned char)(i + 1);
    if (swapped && n >= 3) std::swap(map[0], map[2]);
    XSetPointerMapping(dpy_, map, n);
    XSync(dpy_, False);
}

}  // namespace pz::test
