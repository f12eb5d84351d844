#include "tests/e2e/tray_host.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <chrono>
#include <thread>

namespace pz::e2e {

namespace {

Display* D(void* p) { return static_cast<Display*>(p); }

constexpr long SYSTEM_TRAY_REQUEST_DOCK = 0;
constexpr long XEMBED_EMBEDDED_NOTIFY = 0;

}  // namespace

TrayHost::TrayHost(const std::string& display, int x, int y) : displayName_(display), x_(x), y_(y) {
    display_ = XOpenDisplay(display.c_str());
    if (!display_) return;
    Display* d = D(display_);
    const Window root = DefaultRootWindow(d);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;  // a panel, not a window the manager frames
    attributes.background_pixel = 0x404040;
    attributes.event_mask = SubstructureNotifyMask;
    tray_ = XCreateWindow(d, root, x, y, ICON * 4, ICON, 0, CopyFromParent, InputOutput, CopyFromParent,
                          CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XMapRaised(d, tray_);
    const Atom selection = XInternAtom(d, ("_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(d))).c_str(), False);
    XSetSelectionOwner(d, selection, tray_, CurrentTime);
    if (XGetSelectionOwner(d, selection) != tray_) return;
    const long orientation = 0;  // horizontal
    XChangeProperty(d, tray_, XInternAtom(d, "_NET_SYSTEM_TRAY_ORIENTATION", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&orientation), 1);
    // Tell programs already waiting for a tray that one is here.
    XEvent manager{};
    manager.xclient.type = ClientMessage;
    manager.xclient.window = root;
    manager.xclient.message_type = XInternAtom(d, "MANAGER", False);
    manager.xclient.format = 32;
    manager.xclient.data.l[0] = CurrentTime;
    manager.xclient.data.l[1] = long(selection);
    manager.xclient.data.l[2] = long(tray_);
    XSendEvent(d, root, False, StructureNotifyMask, &manager);
    XSync(d, False);
    ok_ = true;
    thread_ = std::thread([this] { Run(); });
}

TrayHost::~TrayHost() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (display_) XCloseDisplay(D(display_));
}

void TrayHost::Run() {
    Display* d = D(display_);
    const Atom opcode = XInternAtom(d, "_NET_SYSTEM_TRAY_OPCODE", False);
    const Atom xembed = XInternAtom(d, "_XEMBED", False);
    while (!stop_) {
        if (!XPending(d)) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(d, &event);
        if (event.type == ClientMessage && event.xclient.message_type == opcode &&
            event.xclient.data.l[1] == SYSTEM_TRAY_REQUEST_DOCK) {
            const Window icon = Window(event.xclient.data.l[2]);
            XReparentWindow(d, icon, tray_, 0, 0);
            XResizeWindow(d, icon, ICON, ICON);
            XMapRaised(d, icon);
            XEvent notify{};
            notify.xclient.type = ClientMessage;
            notify.xclient.window = icon;
            notify.xclient.message_type = xembed;
            notify.xclient.format = 32;
            notify.xclient.data.l[0] = CurrentTime;
            notify.xclient.data.l[1] = XEMBED_EMBEDDED_NOTIFY;
            notify.xclient.data.l[3] = long(tray_);
            XSendEvent(d, icon, False, NoEventMask, &notify);
            XSync(d, False);
            icon_ = icon;
        } else if (event.type == DestroyNotify && event.xdestroywindow.window == Window(icon_.load())) {
            icon_ = 0;
        } else if (event.type == ReparentNotify && event.xreparent.window == Window(icon_.load()) &&
                   event.xreparent.parent != tray_) {
            icon_ = 0;
        }
    }
}

bool TrayHost::DoubleClickIcon() const {
    Display* d = XOpenDisplay(displayName_.c_str());
    if (!d) return false;
    XGrabServer(d);
    XTestFakeMotionEvent(d, DefaultScreen(d), IconX(), IconY(), CurrentTime);
    for (int click = 0; click < 2; ++click) {
        XTestFakeButtonEvent(d, Button1, True, CurrentTime);
        XTestFakeButtonEvent(d, Button1, False, CurrentTime);
        XFlush(d);
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
    }
    XUngrabServer(d);
    XCloseDisplay(d);
    return true;
}

}  // namespace pz::e2e
