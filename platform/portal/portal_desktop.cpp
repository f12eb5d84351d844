#include "platform/portal/portal_desktop.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/evdev_mouse.h"
#include "platform/portal/pipewire_reader.h"
#include "platform/portal/portal_desktop_impl.h"
#include "platform/portal/portal_session.h"
#include "platform/window_classes.h"

namespace pz {

namespace {
// The portal sets the session up without asking anyone: it answers within this time.
constexpr int SETUP_TIMEOUT_MS = 5000;
}  // namespace

std::unique_ptr<Desktop> OpenPortalDesktop(const PortalOptions& options, std::string* error) {
    auto session = std::make_unique<portal::PortalSession>(options.restoreToken);
    session->WaitWhileStarting(SETUP_TIMEOUT_MS);
    if (session->State() == portal::PortalState::Failed) {
        if (error) *error = session->Reason();
        return nullptr;
    }
    return std::make_unique<portal::PortalDesktop>(std::move(session), options);
}

namespace portal {

namespace {

// A capture waits this long for the stream's first frame.
constexpr int FIRST_FRAME_TIMEOUT_MS = 1000;

}  // namespace

PortalDesktop::PortalDesktop(std::unique_ptr<PortalSession> session, PortalOptions options)
    : session_(std::move(session)), options_(std::move(options)) {}

PortalDesktop::~PortalDesktop() {
    // Buttons and keys held are let go while the session can still send them.
    for (uint32_t b : buttonsDown_) session_->PointerButton(int32_t(b), false);
    for (uint32_t k : keysDown_) session_->KeyboardKeysym(int32_t(k), false);
    reader_.reset();
}

bool PortalDesktop::Granted() {
    session_->Dispatch(0);
    if (session_->State() != PortalState::Granted) return false;
    if (!reader_) {
        reader_ = std::make_unique<PipeWireReader>(session_->TakePipeWireFd(), session_->Stream().node);
        if (options_.keepRestoreToken && session_->RestoreToken() != options_.restoreToken) {
            options_.restoreToken = session_->RestoreToken();
            options_.keepRestoreToken(options_.restoreToken);
        }
    }
    // The stream's own conversation (format, buffers, an end) goes on between captures too.
    reader_->Pump(0);
    return !reader_->Lost() && !reader_->Paused();
}

const Bitmap* PortalDesktop::Picture() { return Granted() ? reader_->Picture(FIRST_FRAME_TIMEOUT_MS) : nullptr; }

std::vector<WindowHandle> PortalDesktop::TopLevelWindows() {
    if (Granted()) return {MONITOR_HANDLE};
    return {};
}

bool PortalDesktop::IsWindow(WindowHandle w) { return w == DESKTOP_HANDLE || IsMonitor(w); }

bool PortalDesktop::WindowRect(WindowHandle w, Rect& out) {
    if (w != DESKTOP_HANDLE && !IsMonitor(w)) return false;
    out = Rect{0, 0, ScreenWidth(), ScreenHeight()};
    return true;
}

WindowHandle PortalDesktop::WindowFromPoint(Point p) {
    const bool inside = p.x >= 0 && p.y >= 0 && p.x < ScreenWidth() && p.y < ScreenHeight();
    if (!inside) return 0;
    return IsMonitor(MONITOR_HANDLE) ? MONITOR_HANDLE : DESKTOP_HANDLE;
}

bool PortalDesktop::CaptureScreen(const Rect& rect, Bitmap& out) {
    out = CaptureCanvas(rect);
    const Bitmap* picture = out.IsNull() ? nullptr : Picture();
    return picture && CropCapture(*picture, rect, out);
}

int32_t PortalDesktop::ScreenWidth() {
    const Bitmap* picture = Picture();
    return picture ? picture->Width() : 0;
}

int32_t PortalDesktop::ScreenHeight() {
    const Bitmap* picture = Picture();
    return picture ? picture->Height() : 0;
}

void PortalDesktop::SendInput(const InputRecord& record) {
    // A consent revoked a moment ago is seen here, before anything is sent.
    if (!Granted()) return;
    if (record.type == InputRecord::Type::Keyboard) {
        const uint32_t sym = KeysymOfVirtualKey(record.ki.vk);
        const bool down = !(record.ki.flags & KeyFlag::KeyUp);
        if (sym && session_->KeyboardKeysym(int32_t(sym), down)) {
            if (down) keysDown_.insert(sym);
            else keysDown_.erase(sym);
        }
        return;
    }
    const MouseInput& mi = record.mi;
    if (mi.flags & MouseFlag::Move) {
        const int32_t width = ScreenWidth(), height = ScreenHeight();
        if (width <= 0 || height <= 0) return;
        Point to = MouseTarget(mi, position_, width, height);
        to.x = std::clamp(to.x, 0, width - 1);
        to.y = std::clamp(to.y, 0, height - 1);
        // Picture pixels onto the stream's logical size, which a scaled monitor makes smaller.
        const PortalStream& s = session_->Stream();
        const double sx = s.width > 0 ? double(s.width) / width : 1.0;
        const double sy = s.height > 0 ? double(s.height) / height : 1.0;
        if (session_->PointerMotion(to.x * sx, to.y * sy)) position_ = to;
    }
    ForEachEvdevButton(mi, [&](uint32_t button, bool down) {
        if (!session_->PointerButton(int32_t(button), down)) return;
        if (down) buttonsDown_.insert(button);
        else buttonsDown_.erase(button);
    });
}

bool PortalDesktop::IsAsyncKeyDown(uint16_t vk) {
    switch (vk) {
    case uint16_t(VirtualKey::LeftButton): return buttonsDown_.count(BTN_LEFT) > 0;
    case uint16_t(VirtualKey::RightButton): return buttonsDown_.count(BTN_RIGHT) > 0;
    case uint16_t(VirtualKey::MiddleButton): return buttonsDown_.count(BTN_MIDDLE) > 0;
    default: {
        const uint32_t sym = KeysymOfVirtualKey(vk);
        return sym && keysDown_.count(sym) > 0;
    }
    }
}

uint32_t PortalDesktop::TickCount() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return uint32_t(ms.count());
}

void PortalDesktop::Sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool PortalDesktop::ConnectionLost() {
    // A refusal or a revocation leaves the program running, with nothing to see or click;
    // only a session bus that went away ends it.
    session_->Dispatch(0);
    return session_->BusLost();
}

std::string PortalDesktop::AccessStatus() {
    if (Granted()) return {};
    switch (session_->State()) {
    case PortalState::Starting:
    case PortalState::WaitingForConsent:
        return "Waiting for your consent to share the screen and control the pointer";
    case PortalState::Granted:
        return reader_->Lost() ? "The screen stream ended (" + reader_->Error() + ")" : "The screen stream is paused";
    case PortalState::Refused: return "Screen sharing refused: restart to be asked again";
    case PortalState::Closed:
    case PortalState::Failed: return "Screen sharing ended (" + session_->Reason() + ")";
    }
    return {};
}

std::string PortalDesktop::Limitations() {
    return "Desktop portal: no window list; the game is looked for on the shared monitor's picture.\n"
           "Desktop portal: the browser's zoom is not reset and its page is not sized: keep the game's tab "
           "at 100 % zoom with the whole game in view.\n"
           "Desktop portal: the pointer position and the buttons and keys held are the program's own; "
           "the user's cannot be read.\n";
}

uint64_t PortalDesktop::FramesConverted() const { return reader_ ? reader_->Frames() : 0; }
uint64_t PortalDesktop::PixelsConverted() const { return reader_ ? reader_->PixelsConverted() : 0; }

}  // namespace portal
}  // namespace pz
