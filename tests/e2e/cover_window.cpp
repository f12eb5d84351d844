#include "tests/e2e/cover_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace pz::e2e {

namespace {

Display* D(void* p) { return static_cast<Display*>(p); }

}  // namespace

CoverWindow::CoverWindow(const std::string& display, const Rect& rect, bool keepAbove) {
    display_ = XOpenDisplay(display.c_str());
    if (!display_) return;
    Display* d = D(display_);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = 0xc04080;
    attributes.event_mask = ButtonPressMask | StructureNotifyMask;
    window_ = XCreateWindow(d, DefaultRootWindow(d), rect.left, rect.top, unsigned(rect.Width()),
                            unsigned(rect.Height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                            CWBackPixel | CWEventMask, &attributes);
    XStoreName(d, window_, "Cover");
    // Where the test asks, not where the manager's placement would put it.
    XSizeHints size{};
    size.flags = USPosition | USSize;
    size.x = rect.left;
    size.y = rect.top;
    size.width = rect.Width();
    size.height = rect.Height();
    XSetWMNormalHints(d, window_, &size);
    // No frame: every pixel of it is the window's own, so every press on it is counted.
    const long motif[5] = {2, 0, 0, 0, 0};  // flags: decorations; decorations: none
    const Atom motifHints = XInternAtom(d, "_MOTIF_WM_HINTS", False);
    XChangeProperty(d, window_, motifHints, motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(motif), 5);
    if (keepAbove) {
        XWMHints hints{};
        hints.flags = InputHint;
        hints.input = False;
        XSetWMHints(d, window_, &hints);
        const Atom above = XInternAtom(d, "_NET_WM_STATE_ABOVE", False);
        XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&above), 1);
    }
    XMapRaised(d, window_);
    XSync(d, False);
}

CoverWindow::~CoverWindow() {
    if (!display_) return;
    if (window_) XDestroyWindow(D(display_), window_);
    XCloseDisplay(D(display_));
}

void CoverWindow::Drain() {
    Display* d = D(display_);
    XSync(d, False);
    while (XPending(d)) {
        XEvent event;
        XNextEvent(d, &event);
        if (event.type == ButtonPress) ++presses_;
        if (event.type == MapNotify) mapped_ = true;
    }
}

bool CoverWindow::Shown() {
    if (!Ok()) return false;
    Drain();
    return mapped_;
}

int CoverWindow::Presses() {
    if (!Ok()) return 0;
    Drain();
    return presses_;
}

}  // namespace pz::e2e
