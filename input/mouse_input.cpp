#include "input/mouse_input.h"

#include <cstdlib>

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

// ClickAt from the window test on, with the button already mapped to a physical one.
bool ClickMapped(WindowHandle window, int32_t x, int32_t y, int physical, bool restoreCursor,
                 uint32_t restoreDelay, uint32_t settleDelay, uint32_t holdTime) {
    Desktop& desktop = *ActiveDesktop();
    if (!desktop.IsWindow(window)) return false;
    Point saved;
    if (restoreCursor) saved = desktop.CursorPos();
    Point p{x, y};
    WindowPointToScreen(window, p);
    MoveCursorTo(p.x, p.y);
    desktop.Sleep(settleDelay);
    SendMouse(desktop, uint32_t(DownFlag(physical)));
    desktop.Sleep(holdTime + uint32_t(std::rand() % 8));
    SendMouse(desktop, uint32_t(UpFlag(physical)));
    if (restoreCursor) {
        desktop.Sleep(restoreDelay);
        MoveCursorTo(saved.x, saved.y);
    }
    return true;
}

}  // namespace

void MoveCursorTo(int32_t x, int32_t y) {
    Desktop& desktop = *ActiveDesktop();
    double cx = desktop.ScreenWidth(), cy = desktop.ScreenHeight();
    auto dx = int32_t(65535.0 / (cx - 1) * x);
    auto dy = int32_t(65535.0 / (cy - 1) * y);
    SendMouse(desktop, MouseFlag::Move | MouseFlag::AbsoluteMove, dx, dy);
}

void WindowPointToScreen(WindowHandle window, Point& p) {
    Rect r;
    if (!ActiveDesktop()->WindowRect(window, r)) return;
    p.x += r.left;
    p.y += r.top;
}

bool ClickAt(WindowHandle window, int32_t x, int32_t y, int button, bool restoreCursor,
             uint32_t restoreDelay, uint32_t settleDelay, uint32_t holdTime) {
    int physical = MapButton(button, *ActiveDesktop());
    return ClickMapped(window, x, y, physical, restoreCursor, restoreDelay, settleDelay, holdTime);
}

bool ClickInRect(WindowHandle window, const Rect& rect, int button, bool restoreCursor,
                 uint32_t restoreDelay, uint32_t settleDelay, uint32_t holdTime) {
    int physical = MapButton(button, *ActiveDesktop());
    // The draws come first, whether or not the window still exists.
    int32_t x = rect.left + std::rand() % (rect.right - rect.left);
    int32_t y = rect.top + std::rand() % (rect.bottom - rect.top);
    return ClickMapped(window, x, y, physical, restoreCursor, restoreDelay, settleDelay, holdTime);
}

bool IsPrimaryButtonDown() {
    Desktop& desktop = *ActiveDesktop();
    return desktop.IsAsyncKeyDown(desktop.ButtonsSwapped() ? VirtualKey::RightButton : VirtualKey::LeftButton);
}

void WaitWithMessages(uint32_t ms) {
    Desktop& desktop = *ActiveDesktop();
    uint32_t start = desktop.TickCount();
    // Unsigned difference: the wrap of the tick counter at 2^32 is harmless.
    while (desktop.TickCount() - start < ms) {
        desktop.PumpMessages();
        desktop.Sleep(1);
    }
}

}  // namespace pz
