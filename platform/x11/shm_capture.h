#pragma once
// Copies of root-window pixels: XShmGetImage into one reused shared segment, or XGetImage
// where shared memory is unavailable (a remote server, a sandbox without SysV IPC).
#include <X11/Xlib.h>

#include <cstddef>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/x11/x11_display.h"

namespace pz::x11 {

class ShmCapture {
public:
    explicit ShmCapture(X11Display& display);
    ~ShmCapture();
    ShmCapture(const ShmCapture&) = delete;
    ShmCapture& operator=(const ShmCapture&) = delete;

    bool Available() const { return usable_; }
    // Copies the screen area `area` (right and bottom edges excluded, wholly on the screen)
    // into out at (atX, atY).
    bool Copy(const Rect& area, Bitmap& out, int32_t atX, int32_t atY);

private:
    bool Reserve(std::size_t bytes);
    void Release();
    XImage* Grab(const Rect& area);

    X11Display& x_;
    bool usable_ = false;
    int shmId_ = -1;
    char* shmAddr_ = nullptr;
    std::size_t shmSize_ = 0;
    bool attached_ = false;
    unsigned long segment_ = 0;
};

}  // namespace pz::x11
