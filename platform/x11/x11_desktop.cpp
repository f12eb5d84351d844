#include "platform/x11/x11_desktop.h"

#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <thread>

#include "platform/x11/emergency_release.h"
#include "platform/x11/shm_capture.h"
#include "platform/x11/x11_desktop_impl.h"

namespace pz {

std::unique_ptr<Desktop> OpenX11Desktop(const std::string& displayName, std::string* error) {
    auto display = std::make_unique<x11::X11Display>(displayName);
    if (!display->Ok()) {
        const char* env = std::getenv("DISPLAY");
        std::string name = !displayName.empty() ? displayName : env ? env : "";
        if (error) *error = name.empty() ? "no display: DISPLAY is not set" : "cannot open display " + name;
        return nullptr;
    }
    return std::make_unique<x11::X11Desktop>(std::move(display));
}

namespace x11 {

X11Desktop::X11Desktop(std::unique_ptr<X11Display> display) : x_(std::move(display)) {
    atoms_ = InternAtoms(x_->Xcb());
    cache_ = std::make_unique<WindowCache>(x_->Xcb(), x_->Root(), atoms_);
    int event = 0, error = 0, major = 0, minor = 0;
    hasXTest_ = XTestQueryExtension(x_->Dpy(), &event, &error, &major, &minor);
    // Our injected input must not be held up by another client's server grab.
    if (hasXTest_) XTestGrabControl(x_->Dpy(), True);
    shm_ = std::make_unique<ShmCapture>(*x_);
}

X11Desktop::~X11Desktop() = default;

WindowInfo X11Desktop::Info(Window w) {
    if (x_->Lost()) return {};
    return cache_->Get(xcb_window_t(w));
}

bool X11Desktop::HasWindowManager() {
    if (x_->Lost()) return false;
    auto check = ReadWindowList(x_->Xcb(), x_->Root(), atoms_.netSupportingWmCheck);
    if (check.empty()) return false;
    // A manager that died leaves the property behind; its check window goes with it.
    return !ReadWindowList(x_->Xcb(), check[0], atoms_.netSupportingWmCheck).empty();
}

int32_t X11Desktop::ScreenWidth() {
    return x_->Lost() ? 0 : DisplayWidth(x_->Dpy(), DefaultScreen(x_->Dpy()));
}

int32_t X11Desktop::ScreenHeight() {
    return x_->Lost() ? 0 : DisplayHeight(x_->Dpy(), DefaultScreen(x_->Dpy()));
}

uint32_t X11Desktop::TickCount() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
    return uint32_t(ms.count());
}

void X11Desktop::Sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool X11Desktop::ArmEmergencyRelease() {
    if (!hasXTest_ || x_->Lost()) return false;
    if (!emergency_) emergency_ = std::make_unique<EmergencyConnection>(DisplayString(x_->Dpy()));
    return emergency_->Armed();
}

std::string X11Desktop::Limitations() {
    if (x_->Lost()) return "The connection to the X server is lost.\n";
    std::string text;
    if (!HasWindowManager()) {
        text += "No window manager: top-level windows come from the root's children in "
                "stacking order, outer rectangles have no frame, and a window counts as "
                "minimised only through its ICCCM WM_STATE.\n";
    }
    if (!hasXTest_) text += "No XTest extension: mouse and key input cannot be injected.\n";
    if (!shm_->Available()) text += "No shared memory: captures are copied through XGetImage.\n";
    return text;
}

}  // namespace x11
}  // namespace pz
