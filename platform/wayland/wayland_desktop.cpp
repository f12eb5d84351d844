// Capture, input, time and health of the wlroots backend.
#include "platform/wayland/wayland_desktop.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/evdev_mouse.h"
#include "platform/wayland/screencopy.h"
#include "platform/wayland/sway_ipc.h"
#include "platform/wayland/toplevels.h"
#include "platform/wayland/virtual_input.h"
#include "platform/wayland/wayland_client.h"
#include "platform/wayland/wayland_desktop_impl.h"
#include "platform/window_classes.h"

namespace pz {

std::unique_ptr<Desktop> OpenWaylandDesktop(const std::string& displayName, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<Desktop> {
        if (error) *error = why;
        return nullptr;
    };
    const char* env = std::getenv("WAYLAND_DISPLAY");
    const std::string name = !displayName.empty() ? displayName : env ? env : "";
    if (name.empty()) return fail("no Wayland display: WAYLAND_DISPLAY is not set");
    auto client = std::make_unique<wayland::WaylandClient>(name);
    if (!client->Ok()) return fail("cannot connect to the Wayland display " + name);
    if (client->Outputs().empty()) return fail("the Wayland compositor shows no output");
    if (!client->Screencopy()) return fail("the Wayland compositor offers no screen copy (wlr-screencopy)");
    if (!client->PointerManager() || !client->Seat())
        return fail("the Wayland compositor offers no virtual pointer (wlr-virtual-pointer)");
    return std::make_unique<wayland::WaylandDesktop>(std::move(client));
}

namespace wayland {

namespace {

// The first capture waits this long for the compositor's first frame.
constexpr int FIRST_FRAME_TIMEOUT_MS = 2000;

}  // namespace

WaylandDesktop::WaylandDesktop(std::unique_ptr<WaylandClient> client) : client_(std::move(client)) {
    ipc_ = std::make_unique<SwayIpc>();
    if (!ipc_->Available()) toplevels_ = std::make_unique<ToplevelList>(*client_);
    output_ = client_->Outputs().front().get();
    // The output of a browser window (see FollowBrowserOutput), else the one that holds the
    // focused window: where the user works.
    if (!FollowBrowserOutput()) {
        for (const WindowEntry& e : Windows(true)) {
            if (e.focused && !e.output.empty()) SwitchOutput(e.output);
        }
    }
    capture_ = std::make_unique<ScreencopyStream>(*client_, *output_);
    input_ = std::make_unique<VirtualInput>(*client_, *output_);
}

WaylandDesktop::~WaylandDesktop() {
    // The input devices go first: they release what they hold over the live connection.
    input_.reset();
    capture_.reset();
    toplevels_.reset();
}

int32_t WaylandDesktop::ScreenWidth() { return ConnectionLost() ? 0 : output_->pixelWidth; }
int32_t WaylandDesktop::ScreenHeight() { return ConnectionLost() ? 0 : output_->pixelHeight; }

bool WaylandDesktop::CaptureScreen(const Rect& rect, Bitmap& out) {
    out = CaptureCanvas(rect);
    if (out.IsNull() || ConnectionLost()) return false;
    const Bitmap* picture = capture_->Picture(FIRST_FRAME_TIMEOUT_MS);
    return picture && CropCapture(*picture, rect, out);
}

uint64_t WaylandDesktop::FramesConverted() const { return capture_->Frames(); }
uint64_t WaylandDesktop::PixelsConverted() const { return capture_->PixelsConverted(); }

void WaylandDesktop::SendInput(const InputRecord& record) {
    if (ConnectionLost()) return;
    const uint32_t time = TickCount();
    if (record.type == InputRecord::Type::Keyboard) {
        const uint32_t sym = KeysymOfVirtualKey(record.ki.vk);
        if (sym) input_->Key(sym, !(record.ki.flags & KeyFlag::KeyUp), time);
        return;
    }
    const MouseInput& mi = record.mi;
    if (mi.flags & MouseFlag::Move) {
        const Point to = MouseTarget(mi, input_->Position(), ScreenWidth(), ScreenHeight());
        input_->MoveTo(to.x, to.y, time);
    }
    ForEachEvdevButton(mi, [&](uint32_t button, bool down) { input_->Button(button, down, time); });
    // The compositor has the events before anything is read back.
    client_->Roundtrip();
}

bool WaylandDesktop::IsAsyncKeyDown(uint16_t vk) {
    switch (vk) {
    case uint16_t(VirtualKey::LeftButton): return input_->ButtonDown(BTN_LEFT);
    case uint16_t(VirtualKey::RightButton): return input_->ButtonDown(BTN_RIGHT);
    case uint16_t(VirtualKey::MiddleButton): return input_->ButtonDown(BTN_MIDDLE);
    default: {
        const uint32_t sym = KeysymOfVirtualKey(vk);
        return sym && input_->KeyDown(sym);
    }
    }
}

Point WaylandDesktop::CursorPos() { return input_->Position(); }

uint32_t WaylandDesktop::TickCount() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
    return uint32_t(ms.count());
}

void WaylandDesktop::Sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool WaylandDesktop::ConnectionLost() {
    // Reading what has arrived is what notices a compositor that went away.
    if (!client_->Lost()) client_->Dispatch(0);
    return client_->Lost();
}

std::string WaylandDesktop::Limitations() {
    if (ConnectionLost()) return "The connection to the Wayland compositor is lost.\n";
    std::string text =
        "Wayland: the pointer position and the buttons and keys held are the program's own; "
        "the user's cannot be read.\n";
    if (!ipcWorks_) {
        text += "No window rectangles or stacking order from the compositor: each window is taken "
                "to cover its whole output, and the game is looked for on the output's picture.\n";
    }
    if (client_->Outputs().size() > 1) {
        text += "Several outputs: the program works on the one that shows the browser in front (now " +
                (output_->connector.empty() ? std::string("the first") : output_->connector) + ").\n";
    }
    if (!input_->HasKeyboard()) text += "No virtual keyboard: keys (Ctrl+0) cannot be sent.\n";
    return text;
}

}  // namespace wayland
}  // namespace pz
