#include "platform/wayland/virtual_input.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/wayland/wayland_client.h"
#include "virtual-keyboard-unstable-v1.h"
#include "wlr-virtual-pointer-unstable-v1.h"

namespace pz::wayland {

namespace {

// xkb key codes are the kernel's plus 8; the protocol carries the kernel's.
constexpr uint32_t XKB_EVDEV_OFFSET = 8;
// Absolute motion in steps finer than a pixel of any scale.
constexpr int32_t SUBPIXELS = 120;

// The keymap travels as a file the compositor maps: a sealed-size memory file.
int KeymapFile(const std::string& text) {
    int fd = memfd_create("pz-keymap", MFD_CLOEXEC);
    if (fd < 0) return -1;
    // The compositor expects the terminating NUL inside the given size.
    const size_t size = text.size() + 1;
    if (write(fd, text.c_str(), size) != ssize_t(size)) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

VirtualInput::VirtualInput(WaylandClient& client, Output& output) : client_(client), output_(&output) {
    if (client_.PointerManager()) {
        // Not tied to the output: sway 1.7 maps such a pointer onto the output's logical box
        // divided by the scale once more, so on a scaled output it would fall short.
        pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(client_.PointerManager(), client_.Seat());
    }
    if (pointer_) {
        // The seat gains its pointer with the first event of the new device, and a click that
        // comes with that event is lost: a motion of nothing makes the device known first.
        zwlr_virtual_pointer_v1_motion(pointer_, 0, wl_fixed_from_int(0), wl_fixed_from_int(0));
        zwlr_virtual_pointer_v1_frame(pointer_);
    }
    if (client_.KeyboardManager() && client_.Seat() && LoadKeymap()) {
        keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(client_.KeyboardManager(), client_.Seat());
        char* text = xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1);
        int fd = text ? KeymapFile(text) : -1;
        if (fd >= 0) {
            zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, uint32_t(std::strlen(text) + 1));
            close(fd);
        }
        std::free(text);
    }
    client_.Roundtrip();
}

VirtualInput::~VirtualInput() {
    if (!client_.Lost()) {
        // Nothing of ours stays held when we go.
        for (uint32_t b : std::set<uint32_t>(buttons_)) Button(b, false, 0);
        for (uint32_t k : std::set<uint32_t>(keys_)) Key(k, false, 0);
    }
    if (pointer_) zwlr_virtual_pointer_v1_destroy(pointer_);
    if (keyboard_) zwp_virtual_keyboard_v1_destroy(keyboard_);
    if (!client_.Lost()) client_.Roundtrip();
    if (state_) xkb_state_unref(state_);
    if (keymap_) xkb_keymap_unref(keymap_);
    if (context_) xkb_context_unref(context_);
}

bool VirtualInput::LoadKeymap() {
    context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context_) return false;
    xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    keymap_ = xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap_) return false;
    state_ = xkb_state_new(keymap_);
    return state_ != nullptr;
}

void VirtualInput::MoveTo(int32_t x, int32_t y, uint32_t time) {
    if (!pointer_ || client_.Lost()) return;
    x = std::clamp(x, 0, std::max(output_->pixelWidth, 1) - 1);
    y = std::clamp(y, 0, std::max(output_->pixelHeight, 1) - 1);
    position_ = Point{x, y};
    // The pixel's place in the layout, in 120ths of a logical pixel over the whole layout box.
    const double scale = ScaleOf(*output_);
    const Rect layout = client_.Layout();
    const double lx = output_->logical.left + x / scale - layout.left, ly = output_->logical.top + y / scale - layout.top;
    zwlr_virtual_pointer_v1_motion_absolute(pointer_, time, uint32_t(std::lround(lx * SUBPIXELS)),
                                            uint32_t(std::lround(ly * SUBPIXELS)), uint32_t(layout.Width() * SUBPIXELS),
                                            uint32_t(layout.Height() * SUBPIXELS));
    zwlr_virtual_pointer_v1_frame(pointer_);
    wl_display_flush(client_.Display());
}

void VirtualInput::Button(uint32_t button, bool down, uint32_t time) {
    if (!pointer_ || client_.Lost()) return;
    zwlr_virtual_pointer_v1_button(pointer_, time, button,
                                   down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer_);
    if (down) buttons_.insert(button);
    else buttons_.erase(button);
    wl_display_flush(client_.Display());
}

uint32_t VirtualInput::KeycodeOf(uint32_t keysym) const {
    const xkb_keycode_t min = xkb_keymap_min_keycode(keymap_), max = xkb_keymap_max_keycode(keymap_);
    for (xkb_keycode_t code = min; code <= max; ++code) {
        const xkb_keysym_t* syms = nullptr;
        int n = xkb_keymap_key_get_syms_by_level(keymap_, code, 0, 0, &syms);
        for (int i = 0; i < n; ++i) {
            if (syms[i] == keysym) return code;
        }
    }
    return 0;
}

bool VirtualInput::Key(uint32_t keysym, bool down, uint32_t time) {
    if (!keyboard_ || client_.Lost()) return false;
    const uint32_t code = KeycodeOf(keysym);
    if (code < XKB_EVDEV_OFFSET) return false;
    zwp_virtual_keyboard_v1_key(keyboard_, time, code - XKB_EVDEV_OFFSET,
                                down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    // The compositor takes the modifier state from us, not from the key codes.
    xkb_state_update_key(state_, code, down ? XKB_KEY_DOWN : XKB_KEY_UP);
    zwp_virtual_keyboard_v1_modifiers(keyboard_, xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
                                      xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
                                      xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
                                      xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE));
    if (down) keys_.insert(keysym);
    else keys_.erase(keysym);
    wl_display_flush(client_.Display());
    return true;
}

}  // namespace pz::wayland
