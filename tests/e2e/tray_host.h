#pragma once
// A notification area for the tests' X server: owns the system-tray selection and embeds the
// icons that programs dock (the XEMBED tray protocol), in a small strip at a known place.
#include <atomic>
#include <string>
#include <thread>

namespace pz::e2e {

class TrayHost {
public:
    // The strip's top-left corner on the screen.
    TrayHost(const std::string& display, int x, int y);
    ~TrayHost();
    TrayHost(const TrayHost&) = delete;
    TrayHost& operator=(const TrayHost&) = delete;

    bool Ok() const { return ok_; }
    // The icon docked last, 0 while none is.
    unsigned long Icon() const { return icon_; }
    // Where a click reaches the docked icon, in screen pixels.
    int IconX() const { return x_ + ICON / 2; }
    int IconY() const { return y_ + ICON / 2; }
    // Double-clicks the icon with the real pointer. The server is held for the two clicks:
    // auto-play moves the same pointer and would carry a click away to the game.
    bool DoubleClickIcon() const;

    static constexpr int ICON = 24;

private:
    void Run();

    void* display_ = nullptr;
    unsigned long tray_ = 0;
    std::string displayName_;
    int x_, y_;
    bool ok_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<unsigned long> icon_{0};
    std::thread thread_;
};

}  // namespace pz::e2e
