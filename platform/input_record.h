#pragma once
// Input records in the shape the system's input injection takes them: one mouse or key
// event per record, absolute mouse coordinates normalised to 0..65535.
#include <cstdint>

namespace pz {

enum MouseFlags : uint32_t {
    MOUSEEVENTF_MOVE = 0x0001,
    MOUSEEVENTF_LEFTDOWN = 0x0002,
    MOUSEEVENTF_LEFTUP = 0x0004,
    MOUSEEVENTF_RIGHTDOWN = 0x0008,
    MOUSEEVENTF_RIGHTUP = 0x0010,
    MOUSEEVENTF_MIDDLEDOWN = 0x0020,
    MOUSEEVENTF_MIDDLEUP = 0x0040,
    MOUSEEVENTF_ABSOLUTE = 0x8000,
};

enum KeyFlags : uint32_t {
    KEYEVENTF_KEYUP = 0x0002,
};

// Virtual-key codes the system uses.
enum VirtualKey : uint16_t {
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_MBUTTON = 0x04,
    VK_CONTROL = 0x11,
    VK_PAUSE = 0x13,
    VK_ESCAPE = 0x1B,
    VK_KEY_0 = 0x30,
};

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
