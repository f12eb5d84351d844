// Capture and input of the X11 backend: root-window pixels, XTest events, pointer state.
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cmath>

#include "platform/window_classes.h"
#include "platform/x11/shm_capture.h"
#include "platform/x11/x11_desktop_impl.h"

namespace pz::x11 {

namespace {

KeySym KeySymOf(uint16_t vk) { return KeySym(KeysymOfVirtualKey(vk)); }

bool KeyDown(const char keys[32], unsigned keycode) { return keys[keycode / 8] & (1 << (keycode % 8)); }

}  // namespace

bool X11Desktop::CaptureScreen(const Rect& rect, Bitmap& out) {
    out = CaptureCanvas(rect);
    if (out.IsNull()) return false;
    // Only the part on the screen is copied; the rest stays black.
    // In 64 bits: a rectangle at the end of the int range must not wrap.
    auto clip = [](int32_t edge, int32_t limit) { return int32_t(std::min<int64_t>(int64_t(edge) + 1, limit)); };
    Rect area{std::max(rect.left, 0), std::max(rect.top, 0), clip(rect.right, ScreenWidth()),
              clip(rect.bottom, ScreenHeight())};
    if (area.Width() <= 0 || area.Height() <= 0) return false;
    return shm_->Copy(area, out, area.left - rect.left, area.top - rect.top);
}

unsigned X11Desktop::PhysicalToLogicalButton(unsigned physical) {
    unsigned char map[32];
    int n = XGetPointerMapping(x_->Dpy(), map, sizeof map);
    return physical >= 1 && int(physical) <= n ? map[physical - 1] : physical;
}

void X11Desktop::SendMouse(const MouseInput& mi) {
    ::Display* dpy = x_->Dpy();
    if (mi.flags & MouseFlag::Move) {
        if (mi.flags & MouseFlag::AbsoluteMove) {
            // The inverse of the 0..65535 normalisation, back onto the pixel grid.
            auto x = int(std::lround(double(mi.dx) * (ScreenWidth() - 1) / 65535.0));
            auto y = int(std::lround(double(mi.dy) * (ScreenHeight() - 1) / 65535.0));
            // XTest ignores the screen argument for motion on a single-screen server.
            XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
        } else {
            XTestFakeRelativeMotionEvent(dpy, mi.dx, mi.dy, CurrentTime);
        }
    }
    // XTest buttons are physical: the server's pointer mapping applies to them, just as the
    // system swaps the left and right events of an input record.
    const struct {
        MouseFlag flag;
        unsigned button;
        bool down;
    } buttons[] = {{MouseFlag::LeftDown, 1, true},   {MouseFlag::RightDown, 3, true},
                   {MouseFlag::MiddleDown, 2, true}, {MouseFlag::LeftUp, 1, false},
                   {MouseFlag::RightUp, 3, false},   {MouseFlag::MiddleUp, 2, false}};
    for (const auto& b : buttons) {
        if (mi.flags & b.flag) XTestFakeButtonEvent(dpy, b.button, b.down, CurrentTime);
    }
}

// A Shift or Alt the user holds would turn our Ctrl+0 into another combination: lift every
// modifier we did not press ourselves for the length of the key, as a user would let go.
void X11Desktop::ReleaseUserModifiers() {
    char keys[32];
    XQueryKeymap(x_->Dpy(), keys);
    XModifierKeymap* mods = XGetModifierMapping(x_->Dpy());
    for (int i = 0; i < 8 * mods->max_keypermod; ++i) {
        unsigned code = mods->modifiermap[i];
        if (code == 0 || !KeyDown(keys, code) || injectedKeys_.count(code)) continue;
        if (std::find(clearedKeys_.begin(), clearedKeys_.end(), code) != clearedKeys_.end()) continue;
        XTestFakeKeyEvent(x_->Dpy(), code, False, CurrentTime);
        clearedKeys_.push_back(code);
    }
    XFreeModifiermap(mods);
}

void X11Desktop::RestoreUserModifiers() {
    for (unsigned code : clearedKeys_) XTestFakeKeyEvent(x_->Dpy(), code, True, CurrentTime);
    clearedKeys_.clear();
}

void X11Desktop::SendKey(const KeyInput& ki) {
    KeySym sym = KeySymOf(ki.vk);
    unsigned code = sym == NoSymbol ? 0 : XKeysymToKeycode(x_->Dpy(), sym);
    if (code == 0) return;
    bool down = !(ki.flags & KeyFlag::KeyUp);
    bool modifier = IsModifierKey(sym);
    if (down && !modifier) ReleaseUserModifiers();
    XTestFakeKeyEvent(x_->Dpy(), code, down, CurrentTime);
    if (modifier) {
        if (down) injectedKeys_.insert(code);
        else injectedKeys_.erase(code);
    }
    if (!down && !modifier) RestoreUserModifiers();
}

void X11Desktop::SendInput(const InputRecord& record) {
    if (!hasXTest_ || x_->Lost()) return;
    if (record.type == InputRecord::Type::Mouse) SendMouse(record.mi);
    else SendKey(record.ki);
    // Wait for the server, so the pointer position and button state read next are current.
    XSync(x_->Dpy(), False);
}

// Through the Xlib connection alone, which the hold grabs the server with: a request on the
// other one would wait for the hold to end.
uint64_t X11Desktop::StackAt(Point p) {
    if (x_->Lost()) return 0;
    ::Display* dpy = x_->Dpy();
    uint64_t hash = 1469598103934665603ull;
    const auto mix = [&](uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
    Window w = x_->Root();
    for (int depth = 0; depth < 16; ++depth) {
        Window child = 0;
        int x = 0, y = 0;
        if (!XTranslateCoordinates(dpy, x_->Root(), w, p.x, p.y, &x, &y, &child) || child == 0) break;
        Window root = 0;
        int left = 0, top = 0;
        unsigned width = 0, height = 0, border = 0, depthBits = 0;
        if (!XGetGeometry(dpy, child, &root, &left, &top, &width, &height, &border, &depthBits)) break;
        for (uint64_t v : {uint64_t(child), uint64_t(uint32_t(left)), uint64_t(uint32_t(top)), uint64_t(width),
                           uint64_t(height)}) {
            mix(v);
        }
        w = child;
    }
    return hash;
}

void X11Desktop::HoldOtherPrograms(bool hold) {
    if (x_->Lost()) return;
    if (hold) {
        XGrabServer(x_->Dpy());
    } else {
        XUngrabServer(x_->Dpy());
    }
    XSync(x_->Dpy(), False);
}

bool X11Desktop::IsAsyncKeyDown(uint16_t vk) {
    if (x_->Lost()) return false;
    const unsigned physical = vk == uint16_t(VirtualKey::LeftButton) ? 1 : vk == uint16_t(VirtualKey::RightButton) ? 3
                            : vk == uint16_t(VirtualKey::MiddleButton) ? 2 : 0;
    if (physical) {
        Window root = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        XQueryPointer(x_->Dpy(), x_->Root(), &root, &child, &rx, &ry, &wx, &wy, &mask);
        // The mask holds logical buttons; the virtual keys name physical ones.
        unsigned logical = PhysicalToLogicalButton(physical);
        return logical >= 1 && logical <= 5 && (mask & (Button1Mask << (logical - 1)));
    }
    KeySym sym = KeySymOf(vk);
    unsigned code = sym == NoSymbol ? 0 : XKeysymToKeycode(x_->Dpy(), sym);
    if (code == 0) return false;
    char keys[32];
    XQueryKeymap(x_->Dpy(), keys);
    return KeyDown(keys, code);
}

Point X11Desktop::CursorPos() {
    if (x_->Lost()) return {};
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(x_->Dpy(), x_->Root(), &root, &child, &rx, &ry, &wx, &wy, &mask);
    return Point{rx, ry};
}

bool X11Desktop::ButtonsSwapped() {
    return !x_->Lost() && PhysicalToLogicalButton(1) == 3;
}

}  // namespace pz::x11
