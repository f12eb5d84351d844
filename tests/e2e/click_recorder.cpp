#include "tests/e2e/click_recorder.h"

#include <X11/Xlib.h>
#include <X11/Xlibint.h>  // the connection's resource mask, which tells whose a window is
#include <X11/Xproto.h>
#include <X11/extensions/record.h>

#include <cstdint>
#include <cstring>

namespace pz::e2e {

namespace {

Display* D(void* p) { return static_cast<Display*>(p); }

// An XInput 2 device event's fields, in the server's byte order (the same machine's).
constexpr unsigned XI_BUTTON_PRESS = 4;
unsigned Card16(const unsigned char* p) {
    std::uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
unsigned long Card32(const unsigned char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

ClickRecorder::ClickRecorder(const std::string& display) {
    control_ = XOpenDisplay(display.c_str());
    data_ = XOpenDisplay(display.c_str());
    int major = 0, minor = 0;
    if (!control_ || !data_ || !XRecordQueryVersion(D(control_), &major, &minor)) return;
    XRecordRange* range = XRecordAllocRange();
    if (!range) return;
    range->device_events.first = ButtonPress;
    range->device_events.last = ButtonPress;
    // Core presses, and XInput 2's (a generic event), which a browser selects instead.
    range->delivered_events.first = ButtonPress;
    range->delivered_events.last = GenericEvent;
    int event = 0, error = 0;
    if (!XQueryExtension(D(control_), "XInputExtension", &xinput_, &event, &error)) xinput_ = -1;
    XRecordClientSpec clients = XRecordAllClients;
    context_ = XRecordCreateContext(D(control_), 0, &clients, 1, &range, 1);
    XFree(range);
    if (!context_) return;
    resourceMask_ = D(control_)->resource_mask;
    XSync(D(control_), False);
    ok_ = true;
    thread_ = std::thread([this] { Run(); });
}

ClickRecorder::~ClickRecorder() {
    if (ok_) {
        // Disabling from the other connection ends the blocking enable on the data one.
        XRecordDisableContext(D(control_), context_);
        XSync(D(control_), False);
        thread_.join();
        XRecordFreeContext(D(control_), context_);
    }
    if (data_) XCloseDisplay(D(data_));
    if (control_) XCloseDisplay(D(control_));
}

void ClickRecorder::Run() {
    auto callback = [](XPointer self, XRecordInterceptData* d) {
        if (d->category == XRecordFromServer && d->data) {
            const auto* event = reinterpret_cast<const xEvent*>(d->data);
            auto* recorder = reinterpret_cast<ClickRecorder*>(self);
            const int type = event->u.u.type & 0x7f;
            if (type == GenericEvent && d->id_base != 0 && d->data_len >= 8 && d->data[1] == recorder->xinput_ &&
                Card16(d->data + 8) == XI_BUTTON_PRESS) {
                std::lock_guard<std::mutex> lock(recorder->mutex_);
                if (!recorder->presses_.empty()) {
                    recorder->presses_.back().deliveries.push_back({d->id_base, Card32(d->data + 24)});
                }
            } else if (type == ButtonPress) {
                std::lock_guard<std::mutex> lock(recorder->mutex_);
                if (d->id_base == 0) {  // the device's press itself
                    recorder->presses_.push_back({event->u.u.detail, event->u.keyButtonPointer.rootX,
                                                  event->u.keyButtonPointer.rootY, std::chrono::steady_clock::now(),
                                                  {}});
                } else if (!recorder->presses_.empty()) {  // the press handed to a client
                    recorder->presses_.back().deliveries.push_back(
                        {d->id_base, event->u.keyButtonPointer.event});
                }
            }
        }
        XRecordFreeData(d);
    };
    XRecordEnableContext(D(data_), context_, callback, reinterpret_cast<XPointer>(this));
}

std::vector<RecordedPress> ClickRecorder::Presses() {
    std::lock_guard<std::mutex> lock(mutex_);
    return presses_;
}

void ClickRecorder::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    presses_.clear();
}

}  // namespace pz::e2e
