#pragma once
// A mouse record in the terms of the Linux backends (wlroots, the desktop portal): the point
// it moves to on a screen of pixels, and the evdev buttons it presses and lifts.
#include <linux/input-event-codes.h>

#include <cmath>
#include <cstdint>

#include "platform/geometry.h"
#include "platform/input_record.h"

namespace pz {

// Where a move of mi goes from `from` on a width x height screen: an absolute move is the
// inverse of the 0..65535 normalisation, back onto the pixel grid.
inline Point MouseTarget(const MouseInput& mi, Point from, int32_t width, int32_t height) {
    if (!(mi.flags & MouseFlag::AbsoluteMove)) return Point{from.x + mi.dx, from.y + mi.dy};
    return Point{int32_t(std::lround(double(mi.dx) * (width - 1) / 65535.0)),
                 int32_t(std::lround(double(mi.dy) * (height - 1) / 65535.0))};
}

// Calls act(button, down) for each button mi presses or lifts, presses first.
template <typename Act>
void ForEachEvdevButton(const MouseInput& mi, Act act) {
    const struct {
        MouseFlag flag;
        uint32_t button;
        bool down;
    } buttons[] = {{MouseFlag::LeftDown, BTN_LEFT, true},     {MouseFlag::RightDown, BTN_RIGHT, true},
                   {MouseFlag::MiddleDown, BTN_MIDDLE, true}, {MouseFlag::LeftUp, BTN_LEFT, false},
                   {MouseFlag::RightUp, BTN_RIGHT, false},    {MouseFlag::MiddleUp, BTN_MIDDLE, false}};
    for (const auto& b : buttons) {
        if (mi.flags & b.flag) act(b.button, b.down);
    }
}

}  // namespace pz
