#include "platform/x11/x11_display.h"

namespace pz::x11 {

namespace {

// Xlib's error handler is process-wide; the trap counts errors between Begin and End.
int trappedErrors = 0;

int CountError(::Display*, XErrorEvent*) {
    // BadWindow and friends: the window went away between two requests. Not fatal.
    ++trappedErrors;
    return 0;
}

int QuietIoError(::Display*) { return 0; }

}  // namespace

X11Display::X11Display(const std::string& name) {
    XSetErrorHandler(CountError);
    XSetIOErrorHandler(QuietIoError);
    dpy_ = XOpenDisplay(name.empty() ? nullptr : name.c_str());
    if (!dpy_) return;
    // Without this Xlib calls exit() when the server goes away.
    XSetIOErrorExitHandler(dpy_, OnIoErrorExit, this);
    root_ = DefaultRootWindow(dpy_);
    xcb_ = xcb_connect(DisplayString(dpy_), nullptr);
    if (xcb_connection_has_error(xcb_)) {
        xcb_disconnect(xcb_);
        xcb_ = nullptr;
    }
}

X11Display::~X11Display() {
    if (xcb_) xcb_disconnect(xcb_);
    // Closing a dead Xlib connection would report the IO error again.
    if (dpy_ && !lost_) XCloseDisplay(dpy_);
}

void X11Display::OnIoErrorExit(::Display*, void* self) {
    // Returning from here leaves the connection unusable but the process alive.
    static_cast<X11Display*>(self)->lost_ = true;
}

bool X11Display::Lost() {
    if (!lost_ && xcb_ && xcb_connection_has_error(xcb_)) lost_ = true;
    return lost_ || !Ok();
}

void X11Display::BeginErrorTrap() { trappedErrors = 0; }

bool X11Display::EndErrorTrap() {
    if (!Lost()) XSync(dpy_, False);
    return trappedErrors == 0 && !Lost();
}

}  // namespace pz::x11
