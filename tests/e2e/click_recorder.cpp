#include "tests/e2e/click_recorder.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>

namespace pz::e2e {

namespace {

Display* D(void* p) { return static_cast<Display*>(p); }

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
    XRecordClientSpec clients = XRecordAllClients;
    context_ = XRecordCreateContext(D(control_), 0, &clients, 1, &range, 1);
    XFree(range);
    if (!context_) return;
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
            if (event->u.u.type == ButtonPress) {
                auto* recorder = reinterpret_cast<ClickRecorder*>(self);
                std::lock_guard<std::mutex> lock(recorder->mutex_);
                recorder->presses_.push_back({event->u.u.detail, event->u.keyButtonPointer.rootX,
                                              event->u.keyButtonPointer.rootY, std::chrono::steady_clock::now()});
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
