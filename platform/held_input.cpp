#include "platform/held_input.h"

#include <atomic>

namespace pz {

namespace {

// A signal handler may only touch lock-free atomics.
static_assert(std::atomic<uint32_t>::is_always_lock_free && std::atomic<int32_t>::is_always_lock_free &&
              std::atomic<EmergencyRelease>::is_always_lock_free);

std::atomic<uint32_t> heldButtons{0};
std::atomic<bool> hasHome{false};
std::atomic<int32_t> homeX{0}, homeY{0};
std::atomic<EmergencyRelease> emergencyRelease{nullptr};

}  // namespace

void NoteButtonsDown(uint32_t buttons) { heldButtons.fetch_or(buttons); }
void NoteButtonsUp(uint32_t buttons) { heldButtons.fetch_and(~buttons); }

void NotePointerHome(Point home) {
    homeX = home.x;
    homeY = home.y;
    hasHome = true;
}

void ForgetPointerHome() { hasHome = false; }

HeldInput HeldInputNow() {
    HeldInput held;
    held.buttons = heldButtons.load();
    held.hasHome = hasHome.load();
    held.home = Point{homeX.load(), homeY.load()};
    return held;
}

void SetEmergencyRelease(EmergencyRelease release) { emergencyRelease = release; }

void EmergencyReleaseHeld() {
    const HeldInput held = HeldInputNow();
    if (held.buttons == 0 && !held.hasHome) return;
    if (EmergencyRelease release = emergencyRelease.load()) release(held);
}

}  // namespace pz
