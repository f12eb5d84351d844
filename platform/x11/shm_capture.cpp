#include "platform/x11/shm_capture.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cstring>

namespace pz::x11 {

namespace {

int ShiftOf(unsigned long mask) { return mask ? std::countr_zero(mask) : 0; }

// The common case, a 32-bit little-endian 8:8:8 visual, is a row copy; others go per pixel.
void ConvertImage(XImage* image, Bitmap& out, int32_t atX, int32_t atY) {
    bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                  image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    for (int32_t y = 0; y < image->height; ++y) {
        uint32_t* row = out.Row(atY + y) + atX;
        if (direct) {
            auto* src = reinterpret_cast<const uint32_t*>(image->data + std::size_t(y) * image->bytes_per_line);
            for (int32_t x = 0; x < image->width; ++x) row[x] = src[x] & 0x00FFFFFF;
            continue;
        }
        for (int32_t x = 0; x < image->width; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            auto channel = [&](unsigned long mask) {
                unsigned long v = (p & mask) >> ShiftOf(mask);
                unsigned long max = mask >> ShiftOf(mask);
                return uint32_t(max ? v * 255 / max : 0);
            };
            row[x] = (channel(image->red_mask) << 16) | (channel(image->green_mask) << 8) |
                     channel(image->blue_mask);
        }
    }
}

}  // namespace

ShmCapture::ShmCapture(X11Display& display) : x_(display) {
    usable_ = !x_.Lost() && XShmQueryExtension(x_.Dpy());
}

ShmCapture::~ShmCapture() { Release(); }

void ShmCapture::Release() {
    if (attached_ && !x_.Lost()) {
        XShmSegmentInfo info{segment_, shmId_, shmAddr_, False};
        XShmDetach(x_.Dpy(), &info);
        XSync(x_.Dpy(), False);
    }
    if (shmAddr_) shmdt(shmAddr_);
    attached_ = false;
    shmAddr_ = nullptr;
    shmId_ = -1;
    shmSize_ = 0;
}

bool ShmCapture::Reserve(std::size_t bytes) {
    if (bytes <= shmSize_) return true;
    Release();
    shmId_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmId_ < 0) return false;
    void* addr = shmat(shmId_, nullptr, 0);
    XShmSegmentInfo info{0, shmId_, static_cast<char*>(addr), False};
    bool ok = addr != reinterpret_cast<void*>(-1) &&
              x_.Checked([&] { XShmAttach(x_.Dpy(), &info); });
    // Marked for removal now, so the segment cannot outlive the process.
    shmctl(shmId_, IPC_RMID, nullptr);
    if (addr != reinterpret_cast<void*>(-1)) shmAddr_ = static_cast<char*>(addr);
    if (!ok) {
        Release();
        return false;
    }
    attached_ = true;
    segment_ = info.shmseg;
    shmSize_ = bytes;
    return true;
}

XImage* ShmCapture::Grab(const Rect& area) {
    ::Display* dpy = x_.Dpy();
    int screen = DefaultScreen(dpy);
    if (usable_) {
        XShmSegmentInfo info{0, shmId_, nullptr, False};
        XImage* image = XShmCreateImage(dpy, DefaultVisual(dpy, screen), unsigned(DefaultDepth(dpy, screen)),
                                        ZPixmap, nullptr, &info, unsigned(area.Width()), unsigned(area.Height()));
        if (image && Reserve(std::size_t(image->bytes_per_line) * std::size_t(image->height))) {
            info = XShmSegmentInfo{segment_, shmId_, shmAddr_, False};
            image->data = shmAddr_;
            image->obdata = reinterpret_cast<char*>(&info);
            if (x_.Checked([&] { XShmGetImage(dpy, x_.Root(), image, area.left, area.top, AllPlanes); })) {
                image->obdata = nullptr;
                return image;
            }
        }
        if (image) {
            image->data = nullptr;  // the segment is ours, not the image's
            XDestroyImage(image);
        }
        usable_ = false;  // fall back for good: a failure here repeats
    }
    return XGetImage(dpy, x_.Root(), area.left, area.top, unsigned(area.Width()), unsigned(area.Height()),
                     AllPlanes, ZPixmap);
}

bool ShmCapture::Copy(const Rect& area, Bitmap& out, int32_t atX, int32_t atY) {
    if (x_.Lost() || area.Width() <= 0 || area.Height() <= 0) return false;
    XImage* raw = Grab(area);
    if (!raw) return false;
    bool shared = raw->data == shmAddr_ && shmAddr_ != nullptr;
    ConvertImage(raw, out, atX, atY);
    if (shared) raw->data = nullptr;
    XDestroyImage(raw);
    return true;
}

}  // namespace pz::x11
