#include "input/mouse_input.h"

#include "platform/held_input.h"

namespace pz {

namespace {

int MapButton(int button, Desktop& desktop) {
    if (button == MOUSE_MIDDLE || !desktop.ButtonsSwapped()) return button;
    return button == MOUSE_LEFT ? MOUSE_RIGHT : MOUSE_LEFT;
}

void SendMouse(Desktop& desktop, uint32_t flags, int32_t dx = 0, int32_t dy = 0) {
    InputRecord record;
    record.type = InputRecord::Type::Mouse;
    record.mi.dx = dx;
    record.mi.dy = dy;
    record.mi.flags = flags;
    desktop.SendInput(record);
}

MouseFlag DownFlag(int physical) {
    if (physical == MOUSE_LEFT) return MouseFlag::LeftDown;
    return physical == MOUSE_MIDDLE ? MouseFlag::MiddleDown : MouseFlag::RightDown;
}

MouseFlag UpFlag(int physical) {
    if (physical == MOUSE_LEFT) return MouseFlag::LeftUp;
    return physical == MOUSE_MIDDLE ? MouseFlag::MiddleUp : MouseFlag::RightUp;
}

uint32_t HeldBit(int physical) {
    if (physical == MOUSE_LEFT) return HELD_LEFT;
    return physical == MOUSE_MIDDLE ? HELD_MIDDLE : HELD_RIGHT;
}

void MoveCursorOn(Desktop& desktop, int32_t x, int32_t y) {
    double cx = desktop.ScreenWidth(), cy = desktop.ScreenHeight();
    auto dx = int32_t(65535.0 / (cx - 1) * x);
    auto dy = int32_t(65535.0 / (cy - 1) * y);
    SendMouse(desktop, MouseFlag::Move | MouseFlag::AbsoluteMove, dx, dy);
}

// A window manager that focuses or raises on a click holds the pointer still until it has
// looked at the press (a synchronous grab): the server queues our moves meanwhile, and the
// pointer still reads the clicked point. A click sent before that ends goes out in a burst
// behind the queued moves, and the page gets it at another point or not at all. The hold
// lasts a few milliseconds; the cap keeps a stalled window manager from blocking the program.
constexpr uint32_t POINTER_HELD_MAX_MS = 250;

void WaitWhilePointerHeldAt(Desktop& desktop, Point clicked) {
    const uint32_t start = desktop.TickCount();
    while (desktop.CursorPos() == clicked && desktop.TickCount() - start < POINTER_HELD_MAX_MS) desktop.Sleep(1);
}

// ClickAt from the window test on, with the button already mapped to a physical one.
bool ClickMapped(Desktop& desktop, RandomSource& random, WindowHandle window, int32_t x, int32_t y,
                 int physical, bool restoreCursor, uint32_t restoreDelay, uint32_t settleDelay,
                 uint32_t holdTime, const std::function<bool()>& lastCheck = {}) {
    if (!desktop.IsWindow(window)) return false;
    Point saved;
    if (restoreCursor) {
        saved = desktop.CursorPos();
        NotePointerHome(saved);
    }
    Point p{x, y};
    WindowPointToScreen(desktop, window, p);
    MoveCursorTo(desktop, p.x, p.y);
    desktop.Sleep(settleDelay);
    // A window moved, covered or hidden after the last check would get the press somewhere
    // the check never saw: the windows under the point, taken before the check, must be the
    // same once the other programs are held, and stay so until the press is in.
    const uint64_t stack = lastCheck ? desktop.StackAt(p) : 0;
    bool checked = !lastCheck || lastCheck();
    if (lastCheck && checked) {
        desktop.HoldOtherPrograms(true);
        checked = desktop.StackAt(p) == stack;
        if (!checked) desktop.HoldOtherPrograms(false);
    }
    if (!checked) {
        if (restoreCursor) {
            MoveCursorTo(desktop, saved.x, saved.y);
            ForgetPointerHome();
        }
        return false;
    }
    // Noted before it is sent: lifting a button that never went down is harmless.
    NoteButtonsDown(HeldBit(physical));
    SendMouse(desktop, uint32_t(DownFlag(physical)));
    if (lastCheck) desktop.HoldOtherPrograms(false);
    desktop.Sleep(holdTime + uint32_t(random.Below(8)));
    SendMouse(desktop, uint32_t(UpFlag(physical)));
    NoteButtonsUp(HeldBit(physical));
    if (restoreCursor) {
        desktop.Sleep(restoreDelay);
        MoveCursorTo(desktop, saved.x, saved.y);
        if (!(saved == p)) WaitWhilePointerHeldAt(desktop, p);
        ForgetPointerHome();
    }
    return true;
}

}  // namespace

void MoveCursorTo(Desktop& desktop, int32_t x, int32_t y) { MoveCursorOn(desktop, x, y); }

void ReleaseHeldButtons(Desktop& desktop) {
    const HeldInput held = HeldInputNow();
    for (int physical : {MOUSE_LEFT, MOUSE_RIGHT, MOUSE_MIDDLE}) {
        if (held.buttons & HeldBit(physical)) SendMouse(desktop, uint32_t(UpFlag(physical)));
    }
    NoteButtonsUp(held.buttons);
    if (held.hasHome) MoveCursorOn(desktop, held.home.x, held.home.y);
    ForgetPointerHome();
}

void WindowPointToScreen(Desktop& desktop, WindowHandle window, Point& p) {
    Rect r;
    if (!desktop.WindowRect(window, r)) return;
    p.x += r.left;
    p.y += r.top;
}

bool ClickAt(Desktop& desktop, RandomSource& random, WindowHandle window, int32_t x, int32_t y,
             int button, bool restoreCursor, uint32_t restoreDelay, uint32_t settleDelay,
             uint32_t holdTime, const std::function<bool()>& lastCheck) {
    int physical = MapButton(button, desktop);
    return ClickMapped(desktop, random, window, x, y, physical, restoreCursor, restoreDelay,
                       settleDelay, holdTime, lastCheck);
}

bool ClickInRect(Desktop& desktop, RandomSource& random, WindowHandle window, const Rect& rect,
                 int button, bool restoreCursor, uint32_t restoreDelay, uint32_t settleDelay,
                 uint32_t holdTime) {
    int physical = MapButton(button, desktop);
    // The draws come first, whether or not the window still exists.
    int32_t x = rect.left + random.Below(rect.right - rect.left);
    int32_t y = rect.top + random.Below(rect.bottom - rect.top);
    return ClickMapped(desktop, random, window, x, y, physical, restoreCursor, restoreDelay,
                       settleDelay, holdTime);
}

bool IsPrimaryButtonDown(Desktop& desktop) {
    return desktop.IsAsyncKeyDown(desktop.ButtonsSwapped() ? VirtualKey::RightButton : VirtualKey::LeftButton);
}

void WaitWithMessages(Desktop& desktop, uint32_t ms) {
    uint32_t start = desktop.TickCount();
    // Unsigned difference: the wrap of the tick counter at 2^32 is harmless.
    while (desktop.TickCount() - start < ms) {
        desktop.PumpMessages();
        desktop.Sleep(1);
    }
}

}  // namespace pz
