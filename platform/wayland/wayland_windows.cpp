// Window services of the wlroots backend: the list from the compositor, geometry, focus.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/wayland/screencopy.h"
#include "platform/wayland/sway_ipc.h"
#include "platform/wayland/virtual_input.h"
#include "platform/window_classes.h"
#include "platform/wayland/toplevels.h"
#include "platform/wayland/wayland_client.h"
#include "platform/wayland/wayland_desktop_impl.h"

namespace pz::wayland {

namespace {

// Another client's change shows within this time, and a monitor tick reads the list once.
constexpr auto LIST_MAX_AGE = std::chrono::milliseconds(50);

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsPage(WindowHandle w) { return (w & PAGE_TAG) != 0; }
uint64_t IdOf(WindowHandle w) { return w & ~PAGE_TAG; }

// Browsers report their own app ids; the rest of the program knows them by these names.
std::string NeutralClassName(const WindowEntry& e) {
    std::string browser = BrowserClass(e.appId);
    if (!browser.empty()) return browser;
    // An app window of a native Wayland Chromium: "chrome-<site>-<profile>".
    if (!e.xwayland && Lower(e.appId).rfind("chrome-", 0) == 0) return CHROME_CLASS;
    return e.appId;
}

bool Contains(const Rect& r, Point p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

bool WaylandDesktop::IsChromeApp(const WindowEntry& e) {
    // A tabbed browser window has toolbars above the page; only an app window's surface is the page.
    return !e.xwayland && Lower(e.appId).rfind("chrome-", 0) == 0;
}

const WindowList& WaylandDesktop::Windows(bool refresh) {
    if (!refresh && Clock::now() - listTime_ < LIST_MAX_AGE) return windows_;
    listTime_ = Clock::now();
    if (ConnectionLost()) {
        windows_.clear();
        return windows_;
    }
    if (ipc_->Available()) {
        auto list = ipc_->Windows();
        ipcWorks_ = list.has_value();
        windows_ = list ? std::move(*list) : WindowList{};
        FollowBrowserOutput();
    } else if (toplevels_) {
        windows_ = toplevels_->Windows();
        for (WindowEntry& e : windows_) {
            // No rectangles: the window is taken to cover the whole output.
            e.outer = e.content = output_->logical;
            e.output = output_->connector;
        }
    }
    return windows_;
}

bool WaylandDesktop::FollowBrowserOutput() {
    // Never in the middle of a click: its button up must land where its button down did.
    if (input_ && input_->AnyButtonDown()) return false;
    const WindowEntry* browser = nullptr;
    for (const WindowEntry& e : windows_) {
        const std::string cls = NeutralClassName(e);
        const bool isBrowser = cls == CHROME_CLASS || cls == FIREFOX_CLASS;
        if (isBrowser && !e.output.empty() && (!browser || (e.focused && !browser->focused))) browser = &e;
    }
    return browser && SwitchOutput(browser->output);
}

bool WaylandDesktop::SwitchOutput(const std::string& connector) {
    for (const auto& out : client_->Outputs()) {
        if (out->connector != connector) continue;
        if (out.get() == output_) return true;
        output_ = out.get();
        // A capture of the new output; the pointer stays, in the new output's pixels.
        if (capture_) capture_ = std::make_unique<ScreencopyStream>(*client_, *output_);
        if (input_) input_->SetOutput(*output_);
        return true;
    }
    return false;
}

const WindowEntry* WaylandDesktop::Find(WindowHandle w) {
    if (w == 0 || w == DESKTOP_HANDLE) return nullptr;
    for (const WindowEntry& e : Windows()) {
        if (e.id == IdOf(w)) return IsPage(w) && !IsChromeApp(e) ? nullptr : &e;
    }
    return nullptr;
}

Rect WaylandDesktop::ToScreen(const Rect& r) const {
    const Rect& box = output_->logical;
    const double s = ScaleOf(*output_);
    auto x = [&](int32_t v) { return int32_t(std::lround((v - box.left) * s)); };
    auto y = [&](int32_t v) { return int32_t(std::lround((v - box.top) * s)); };
    return Rect{x(r.left), y(r.top), x(r.right), y(r.bottom)};
}

int32_t WaylandDesktop::ToLogicalLength(int32_t pixels) const { return int32_t(std::lround(pixels / ScaleOf(*output_))); }

std::vector<WindowHandle> WaylandDesktop::TopLevelWindows() {
    std::vector<WindowHandle> list;
    for (const WindowEntry& e : Windows(true)) list.push_back(e.id);
    return list;
}

bool WaylandDesktop::IsWindow(WindowHandle w) { return w == DESKTOP_HANDLE ? !ConnectionLost() : Find(w) != nullptr; }

bool WaylandDesktop::IsVisible(WindowHandle w) {
    const WindowEntry* e = Find(w);
    // A minimised window still counts as shown, as on the other desktops, so that the
    // candidate test can name it "minimised".
    return e && (e->visible || (!IsPage(w) && e->minimised));
}

bool WaylandDesktop::IsMinimised(WindowHandle w) {
    const WindowEntry* e = Find(w);
    return e && !IsPage(w) && e->minimised;
}

bool WaylandDesktop::IsNormalTopLevel(WindowHandle w) {
    const WindowEntry* e = Find(w);
    return e && !IsPage(w) && e->normal;
}

std::string WaylandDesktop::ClassName(WindowHandle w) {
    const WindowEntry* e = Find(w);
    if (!e) return "";
    return IsPage(w) ? PAGE_CLASS : NeutralClassName(*e);
}

std::string WaylandDesktop::Title(WindowHandle w) {
    const WindowEntry* e = Find(w);
    return e && !IsPage(w) ? e->title : "";
}

bool WaylandDesktop::WindowRect(WindowHandle w, Rect& out) {
    const WindowEntry* e = Find(w);
    if (!e) return false;
    out = ToScreen(IsPage(w) ? e->content : e->outer);
    return true;
}

WindowHandle WaylandDesktop::Parent(WindowHandle w) {
    return IsPage(w) && Find(w) ? IdOf(w) : 0;
}

std::vector<WindowHandle> WaylandDesktop::Children(WindowHandle w) {
    const WindowEntry* e = Find(w);
    if (!e || IsPage(w) || !IsChromeApp(*e)) return {};
    return {w | PAGE_TAG};
}

WindowHandle WaylandDesktop::ForegroundWindow() {
    for (const WindowEntry& e : Windows()) {
        if (e.focused) return e.id;
    }
    return 0;
}

bool WaylandDesktop::SetForegroundWindow(WindowHandle w) {
    if (!Find(w)) return false;
    listTime_ = {};
    if (ipcWorks_) return ipc_->Command(IdOf(w), "focus");
    return toplevels_ && toplevels_->Activate(IdOf(w));
}

WindowHandle WaylandDesktop::WindowFromPoint(Point p) {
    if (ConnectionLost()) return 0;
    for (const WindowEntry& e : Windows()) {
        if (!e.visible || !Contains(ToScreen(e.outer), p)) continue;
        if (IsChromeApp(e) && Contains(ToScreen(e.content), p)) return e.id | PAGE_TAG;
        return e.id;
    }
    return Contains(Rect{0, 0, ScreenWidth(), ScreenHeight()}, p) ? DESKTOP_HANDLE : 0;
}

bool WaylandDesktop::ResizeWindow(WindowHandle w, int32_t width, int32_t height) {
    const WindowEntry* e = Find(w);
    if (!e || IsPage(w) || !ipcWorks_) return false;
    // sway sizes a window by its client surface, in logical pixels; the frame stays as it is.
    const Rect outer = ToScreen(e->outer), content = ToScreen(e->content);
    const int32_t clientWidth = width - (outer.Width() - content.Width());
    const int32_t clientHeight = height - (outer.Height() - content.Height());
    if (clientWidth < 1 || clientHeight < 1) return false;
    listTime_ = {};
    return ipc_->Command(e->id, "resize set width " + std::to_string(ToLogicalLength(clientWidth)) +
                                    " px height " + std::to_string(ToLogicalLength(clientHeight)) + " px");
}

}  // namespace pz::wayland
