// A stand-in for a program in the middle of its clicks: on $DISPLAY, it sets up the stop
// handling as plinket and plinket-cli do, then clicks the middle of the screen over and over
// with a long hold, so that a signal most likely finds the button down. It ends as they do.
#include <cstdio>

#include "input/mouse_input.h"
#include "input/random_source.h"
#include "platform/stop_signals.h"
#include "platform/x11/x11_desktop.h"

int main() {
    constexpr uint32_t HOLD_MS = 300;
    std::string error;
    auto desktop = pz::OpenX11Desktop({}, &error);
    if (!desktop) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    pz::InstallStopHandlers();
    if (!desktop->ArmEmergencyRelease()) return 3;
    const pz::WindowHandle root = desktop->DesktopWindow();
    const int32_t x = desktop->ScreenWidth() / 2, y = desktop->ScreenHeight() / 2;
    pz::RandomSource random;
    while (!pz::StopRequested()) pz::ClickAt(*desktop, random, root, x, y, pz::MOUSE_LEFT, true, 0, 0, HOLD_MS);
    pz::ReleaseHeldButtons(*desktop);
    desktop.reset();
    pz::EndByStopSignal();
    return 0;
}
