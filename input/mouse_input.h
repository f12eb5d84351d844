#pragma once
// Clicks as a user makes them: the real pointer moves to a window point, the button goes down
// and up, and the pointer can be put back. Points are window coordinates, measured from the
// top-left corner of the window's outer rectangle. Every call works on the desktop handed in;
// the clicks draw their offsets and hold times from the session's random source.
#include <cstdint>
#include <functional>

#include "input/random_source.h"
#include "platform/desktop.h"

namespace pz {

// Logical buttons: with swapped mouse buttons, left and right trade places; middle never does.
enum MouseButton : int {
    MOUSE_LEFT = 0,
    MOUSE_RIGHT = 1,
    MOUSE_MIDDLE = 2,
};

// Absolute move to a screen pixel; the last column and row map to 65535.
void MoveCursorTo(Desktop& desktop, int32_t x, int32_t y);
// p becomes (outer left + p.x, outer top + p.y). Unchanged for a vanished window.
void WindowPointToScreen(Desktop& desktop, WindowHandle window, Point& p);

// False, with nothing sent, when the window no longer exists. Delays in milliseconds; the
// button is held holdTime plus 0..7 ms. lastCheck, when given, is asked with the pointer
// already on the point, just before the press: false puts the pointer back unpressed (and
// ClickAt returns false), so that nothing but the press itself comes after the check.
bool ClickAt(Desktop& desktop, RandomSource& random, WindowHandle window, int32_t x, int32_t y,
             int button, bool restoreCursor, uint32_t restoreDelay, uint32_t settleDelay,
             uint32_t holdTime, const std::function<bool()>& lastCheck = {});
// Clicks a random point with left <= x < right and top <= y < bottom; the rectangle must be
// at least one pixel wide and high.
bool ClickInRect(Desktop& desktop, RandomSource& random, WindowHandle window, const Rect& rect,
                 int button, bool restoreCursor, uint32_t restoreDelay, uint32_t settleDelay,
                 uint32_t holdTime);

// Lifts every button a click of this process still holds and puts the pointer back where
// the click found it: for a process that stops between a button's down and up.
void ReleaseHeldButtons(Desktop& desktop);

// The logical left button is down right now.
bool IsPrimaryButtonDown(Desktop& desktop);

// Keeps pumping messages for ms milliseconds; 0 returns at once without pumping.
void WaitWithMessages(Desktop& desktop, uint32_t ms);

}  // namespace pz
