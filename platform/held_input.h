#pragma once
// What this process holds down on the user's pointer right now, and where the pointer was
// before the program took it. Kept in lock-free atomics, so that a signal handler can read
// it and lift the buttons when the process ends in the middle of a click: the X server
// does not release a faked button when its client goes.
#include <cstdint>

#include "platform/geometry.h"

namespace pz {

// Physical buttons, one bit each.
enum HeldButton : uint32_t {
    HELD_LEFT = 1u << 0,
    HELD_RIGHT = 1u << 1,
    HELD_MIDDLE = 1u << 2,
};

struct HeldInput {
    uint32_t buttons = 0;
    // The pointer goes back here when the process stops mid-click.
    bool hasHome = false;
    Point home;
};

// The input layer calls these around every synthesised click; async-signal-safe.
void NoteButtonsDown(uint32_t buttons);
void NoteButtonsUp(uint32_t buttons);
void NotePointerHome(Point home);
void ForgetPointerHome();

// The current record; async-signal-safe.
HeldInput HeldInputNow();

// A way to lift held buttons from a signal handler: only async-signal-safe calls inside.
using EmergencyRelease = void (*)(const HeldInput& held);
// The backend that can do it registers here (null clears).
void SetEmergencyRelease(EmergencyRelease release);
// Lifts whatever the record holds through the registered function, if any; for handlers.
void EmergencyReleaseHeld();

}  // namespace pz
