#pragma once
// Mouse and keys through the wlroots virtual-pointer and virtual-keyboard protocols.
//
// - One pointer for the program's life: the seat gains its pointer capability only with the
//   first virtual pointer, and the click that comes with it is lost.
// - Absolute motion spans the compositor's whole layout, in logical pixels: an output pixel is
//   divided by the output's scale and placed at the output's position.
// - The keyboard carries a real US keymap (xkbcommon), or the compositor reads our key codes
//   through a map of its own and Ctrl+0 arrives as another key.
// - Nothing tells a Wayland client where the user's pointer is or which buttons they hold:
//   the position and the buttons reported are the ones this program set.
#include <cstdint>
#include <memory>
#include <set>

#include "platform/geometry.h"

struct zwlr_virtual_pointer_v1;
struct zwp_virtual_keyboard_v1;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace pz::wayland {

class WaylandClient;
struct Output;

class VirtualInput {
public:
    VirtualInput(WaylandClient& client, Output& output);
    ~VirtualInput();
    VirtualInput(const VirtualInput&) = delete;
    VirtualInput& operator=(const VirtualInput&) = delete;

    bool HasPointer() const { return pointer_ != nullptr; }
    bool HasKeyboard() const { return keyboard_ != nullptr; }

    // The output whose pixels MoveTo takes from now on; the pointer stays the same.
    void SetOutput(Output& output) { output_ = &output; }
    bool AnyButtonDown() const { return !buttons_.empty(); }

    // x, y in output pixels.
    void MoveTo(int32_t x, int32_t y, uint32_t time);
    // Linux button codes (BTN_LEFT ...).
    void Button(uint32_t button, bool down, uint32_t time);
    // An X keysym; false when the keymap has no key for it.
    bool Key(uint32_t keysym, bool down, uint32_t time);

    Point Position() const { return position_; }
    bool ButtonDown(uint32_t button) const { return buttons_.count(button) != 0; }
    bool KeyDown(uint32_t keysym) const { return keys_.count(keysym) != 0; }

private:
    bool LoadKeymap();
    uint32_t KeycodeOf(uint32_t keysym) const;

    WaylandClient& client_;
    Output* output_;
    zwlr_virtual_pointer_v1* pointer_ = nullptr;
    zwp_virtual_keyboard_v1* keyboard_ = nullptr;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
    Point position_;
    std::set<uint32_t> buttons_;
    std::set<uint32_t> keys_;
};

}  // namespace pz::wayland
