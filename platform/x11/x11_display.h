#pragma once
// The two connections the backend holds to one X server: Xlib for input injection, capture and
// window requests, XCB for batched reads. Neither may end the process: a vanished window is
// an ordinary failure, and a server that goes away marks the connection lost.
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <string>

namespace pz::x11 {

class X11Display {
public:
    // Null handles when the server cannot be reached; see Ok().
    explicit X11Display(const std::string& name);
    ~X11Display();
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    bool Ok() const { return dpy_ && xcb_; }
    // True once either connection saw the server go away.
    bool Lost();
    ::Display* Dpy() const { return dpy_; }
    xcb_connection_t* Xcb() const { return xcb_; }
    Window Root() const { return root_; }

    // Runs requests and waits for the server: true when none of them raised an X error.
    template <typename F>
    bool Checked(F&& requests) {
        BeginErrorTrap();
        requests();
        return EndErrorTrap();
    }

private:
    void BeginErrorTrap();
    bool EndErrorTrap();
    static void OnIoErrorExit(::Display* dpy, void* self);

    ::Display* dpy_ = nullptr;
    xcb_connection_t* xcb_ = nullptr;
    Window root_ = 0;
    bool lost_ = false;
};

}  // namespace pz::x11
