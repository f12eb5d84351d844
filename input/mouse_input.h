#pragma once
// Clicks as a user makes them: the real pointer moves to a window point, the button goes down
// and up, and the pointer can be put back. Points are window coordinates, measured from the
// top-left corner of the window's outer rectangle. Everything goes through ActiveDesktop().
#include <cstdint>

#include "platform/desktop.h"

namespace pz {

// Logical buttons: with swapped mouse buttons, left and right trade places; middle never does.
enum MouseButton : int {
    MOUSE_LEFT = 0,
    MOUSE_RIGHT = 1,
    MOUSE_MIDDLE = 2,
};

// Absolute move to a screen pixel; the last column and row map to 65535.
void MoveCursorTo(int32_t x, int32_t y);
// p becomes (outer left + p.x, outer top + p.y). Unchanged for a vanished window.
void WindowPointToScreen(WindowHandle window, Point& p);

// False, with nothing sent, when the window no longer exists. Delays in milliseconds; the
// button is held holdTime plus 0..7 ms.
bool ClickAt(WindowHandle window, int32_t x, int32_t y, int button, bool restoreCursor,
             uint32_t restoreDelay, uint32_t settleDelay, uint32_t holdTime);
// Clicks a random point with left <= x < right and top <= y < bottom; the rectangle must be
// at least one pixel wide and high.
bool ClickInRect(WindowHandle window, const Rect& rect, int button, bool restoreCursor,
                 uint32_t restoreDelay, uint32_t settleDelay, uint32_t holdTime);

// The logical left button is down right now.
bool IsPrimaryButtonDown();

// Keeps pumping messages for ms milliseconds; 0 returns at once without pumping.
void WaitWithMessages(uint32_t ms);

}  // namespace pz
