#pragma once
// Input records in the shape the system's input injection takes them: one mouse or key
// event per record, absolute mouse coordinates normalised to 0..65535.
#include <cstdint>

namespace pz {

// The flag and key names are our own, scoped, so that no system header's macros can clash
// with them; the values are the system's, as the records carry them.
enum class MouseFlag : uint32_t {
    Move = 0x0001,
    LeftDown = 0x0002,
    LeftUp = 0x0004,
    RightDown = 0x0008,
    RightUp = 0x0010,
    MiddleDown = 0x0020,
    MiddleUp = 0x0040,
    AbsoluteMove = 0x8000,  // dx, dy are 0..65535 over the screen
};

enum class KeyFlag : uint32_t {
    KeyUp = 0x0002,
};

// Virtual-key codes: any 16-bit code is a key; these are the ones we name.
enum class VirtualKey : uint16_t {
    LeftButton = 0x01,
    RightButton = 0x02,
    MiddleButton = 0x04,
    Control = 0x11,
    Pause = 0x13,
    Escape = 0x1B,
    Key0 = 0x30,
};

// A record's flags word is the plain bits: combine and test flags against it.
constexpr uint32_t operator|(MouseFlag a, MouseFlag b) { return uint32_t(a) | uint32_t(b); }
constexpr uint32_t operator|(uint32_t bits, MouseFlag f) { return bits | uint32_t(f); }
constexpr uint32_t operator&(uint32_t bits, MouseFlag f) { return bits & uint32_t(f); }
constexpr uint32_t operator&(uint32_t bits, KeyFlag f) { return bits & uint32_t(f); }

struct MouseInput {
    int32_t dx = 0;
    int32_t dy = 0;
    uint32_t mouseData = 0;
    uint32_t flags = 0;
    uint32_t time = 0;
    uintptr_t extraInfo = 0;
    friend bool operator==(const MouseInput&, const MouseInput&) = default;
};

struct KeyInput {
    uint16_t vk = 0;
    uint16_t scan = 0;
    uint32_t flags = 0;
    uint32_t time = 0;
    uintptr_t extraInfo = 0;
    friend bool operator==(const KeyInput&, const KeyInput&) = default;
};

struct InputRecord {
    enum class Type { Mouse, Keyboard };
    Type type = Type::Mouse;
    MouseInput mi;
    KeyInput ki;
    friend bool operator==(const InputRecord&, const InputRecord&) = default;
};

}  // namespace pz
