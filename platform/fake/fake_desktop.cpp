#include "platform/fake/fake_desktop.h"

#include <algorithm>
#include <cmath>

namespace pz {

namespace {

bool Contains(const Rect& r, Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

void Erase(std::vector<WindowHandle>& list, WindowHandle w) {
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

}  // namespace

FakeDesktop::FakeDesktop(int32_t screenWidth, int32_t screenHeight)
    : width_(screenWidth), height_(screenHeight) {}

FakeDesktop::Node* FakeDesktop::Find(WindowHandle w) {
    auto it = nodes_.find(w);
    return it == nodes_.end() ? nullptr : &it->second;
}

FakeWindow* FakeDesktop::Window(WindowHandle w) {
    Node* n = Find(w);
    return n ? &n->window : nullptr;
}

WindowHandle FakeDesktop::AddWindow(const FakeWindow& window) {
    WindowHandle w = next_++;
    nodes_[w] = Node{window, 0, {}};
    topLevel_.insert(topLevel_.begin(), w);
    return w;
}

WindowHandle FakeDesktop::AddChild(WindowHandle parent, const FakeWindow& window) {
    Node* p = Find(parent);
    if (!p) return 0;
    WindowHandle w = next_++;
    p->children.push_back(w);
    nodes_[w] = Node{window, parent, {}};
    return w;
}

void FakeDesktop::RemoveWindow(WindowHandle w) {
    Node* n = Find(w);
    if (!n) return;
    for (WindowHandle c : std::vector<WindowHandle>(n->children)) RemoveWindow(c);
    if (Node* p = Find(n->parent)) Erase(p->children, w);
    Erase(topLevel_, w);
    if (foreground_ == w) foreground_ = 0;
    nodes_.erase(w);
}

void FakeDesktop::BringToTop(WindowHandle w) {
    if (std::find(topLevel_.begin(), topLevel_.end(), w) == topLevel_.end()) return;
    Erase(topLevel_, w);
    topLevel_.insert(topLevel_.begin(), w);
}

void FakeDesktop::SetKeyDown(VirtualKey key, bool down) { keys_[uint16_t(key)] = down; }

std::vector<WindowHandle> FakeDesktop::TopLevelWindows() { return topLevel_; }

bool FakeDesktop::IsVisible(WindowHandle w) {
    Node* n = Find(w);
    return n && n->window.visible;
}

bool FakeDesktop::IsMinimised(WindowHandle w) {
    Node* n = Find(w);
    return n && n->window.minimised;
}

bool FakeDesktop::IsNormalTopLevel(WindowHandle w) {
    Node* n = Find(w);
    return n && n->parent == 0 && n->window.normalTopLevel;
}

std::string FakeDesktop::ClassName(WindowHandle w) {
    Node* n = Find(w);
    return n ? n->window.className : std::string();
}

std::string FakeDesktop::Title(WindowHandle w) {
    Node* n = Find(w);
    return n ? n->window.title : std::string();
}

bool FakeDesktop::WindowRect(WindowHandle w, Rect& out) {
    if (w == DESKTOP) {
        out = Rect{0, 0, width_, height_};
        return true;
    }
    Node* n = Find(w);
    if (n) out = n->window.rect;
    return n != nullptr;
}

WindowHandle FakeDesktop::Parent(WindowHandle w) {
    Node* n = Find(w);
    return n ? n->parent : 0;
}

void FakeDesktop::AppendDescendants(WindowHandle w, std::vector<WindowHandle>& out) {
    for (WindowHandle c : Find(w)->children) {
        out.push_back(c);
        AppendDescendants(c, out);
    }
}

std::vector<WindowHandle> FakeDesktop::Children(WindowHandle w) {
    std::vector<WindowHandle> out;
    if (Find(w)) AppendDescendants(w, out);
    return out;
}

WindowHandle FakeDesktop::ForegroundWindow() { return Find(foreground_) ? foreground_ : 0; }

bool FakeDesktop::SetForegroundWindow(WindowHandle w) {
    Node* n = Find(w);
    if (!n || n->parent != 0) return false;
    foreground_ = w;
    BringToTop(w);
    return true;
}

WindowHandle FakeDesktop::DeepestAt(const std::vector<WindowHandle>& siblings, Point p) {
    for (WindowHandle w : siblings) {
        const Node& n = *Find(w);
        if (!n.window.visible || n.window.minimised || !Contains(n.window.rect, p)) continue;
        WindowHandle child = DeepestAt(n.children, p);
        return child ? child : w;
    }
    return 0;
}

WindowHandle FakeDesktop::WindowFromPoint(Point screen) {
    WindowHandle w = DeepestAt(topLevel_, screen);
    if (w) return w;
    return Contains(Rect{0, 0, width_, height_}, screen) ? DESKTOP : 0;
}

bool FakeDesktop::IsOwnWindow(WindowHandle w) {
    Node* n = Find(w);
    return n && n->window.own;
}

bool FakeDesktop::ResizeWindow(WindowHandle w, int32_t width, int32_t height) {
    Node* n = Find(w);
    if (!n || !n->window.resizable || width < 0 || height < 0) return false;
    n->window.rect.right = n->window.rect.left + width;
    n->window.rect.bottom = n->window.rect.top + height;
    return true;
}

void FakeDesktop::Paint(WindowHandle w, const Rect& capture, Bitmap& out) {
    const Node& n = *Find(w);
    const FakeWindow& win = n.window;
    if (!win.visible || win.minimised) return;
    // Row by row: the columns of the picture, then the fill beyond it.
    const int32_t left = std::max(win.rect.left, capture.left);
    const int32_t right = std::min(win.rect.right, capture.left + out.Width());
    for (int32_t y = std::max(win.rect.top, capture.top); y < win.rect.bottom && left < right; ++y) {
        const int32_t by = y - capture.top, py = y - win.rect.top;
        if (by >= out.Height()) break;
        uint32_t* row = out.Row(by) + (left - capture.left);
        const int32_t px = left - win.rect.left;
        int32_t pictured = 0;
        if (py < win.picture.Height() && px < win.picture.Width()) {
            pictured = std::min(right - left, win.picture.Width() - px);
            std::copy_n(win.picture.Row(py) + px, pictured, row);
        }
        std::fill(row + pictured, row + (right - left), win.fill);
    }
    for (auto it = n.children.rbegin(); it != n.children.rend(); ++it) Paint(*it, capture, out);
}

bool FakeDesktop::CaptureScreen(const Rect& rect, Bitmap& out) {
    tick_ += captureDelay_;
    MakeCaptureCanvas(rect, out);
    if (out.IsNull()) return false;
    // Paint bottom to top, then black out what lies off the screen.
    for (auto it = topLevel_.rbegin(); it != topLevel_.rend(); ++it) Paint(*it, rect, out);
    const int32_t onLeft = std::clamp(-rect.left, 0, out.Width());
    const int32_t onRight = std::clamp(width_ - rect.left, onLeft, out.Width());
    for (int32_t y = 0; y < out.Height(); ++y) {
        uint32_t* row = out.Row(y);
        const int32_t sy = rect.top + y;
        if (sy < 0 || sy >= height_) {
            std::fill(row, row + out.Width(), 0u);
            continue;
        }
        std::fill(row, row + onLeft, 0u);
        std::fill(row + onRight, row + out.Width(), 0u);
    }
    return true;
}

void FakeDesktop::Button(VirtualKey physical, bool down) {
    keys_[uint16_t(physical)] = down;
    if (clickHandler_) clickHandler_(FakeClick{cursor_, WindowFromPoint(cursor_), physical, down});
}

void FakeDesktop::ApplyMouse(const MouseInput& mi) {
    if (mi.flags & MouseFlag::Move) {
        if (mi.flags & MouseFlag::AbsoluteMove) {
            cursor_.x = int32_t(std::lround(double(mi.dx) * (width_ - 1) / 65535.0));
            cursor_.y = int32_t(std::lround(double(mi.dy) * (height_ - 1) / 65535.0));
        } else {
            cursor_.x += mi.dx;
            cursor_.y += mi.dy;
        }
    }
    if (mi.flags & MouseFlag::LeftDown) Button(VirtualKey::LeftButton, true);
    if (mi.flags & MouseFlag::RightDown) Button(VirtualKey::RightButton, true);
    if (mi.flags & MouseFlag::MiddleDown) Button(VirtualKey::MiddleButton, true);
    if (mi.flags & MouseFlag::LeftUp) Button(VirtualKey::LeftButton, false);
    if (mi.flags & MouseFlag::RightUp) Button(VirtualKey::RightButton, false);
    if (mi.flags & MouseFlag::MiddleUp) Button(VirtualKey::MiddleButton, false);
}

void FakeDesktop::SendInput(const InputRecord& record) {
    tick_ += inputDelay_;
    inputs_.push_back(record);
    if (record.type == InputRecord::Type::Mouse) {
        ApplyMouse(record.mi);
    } else {
        keys_[record.ki.vk] = !(record.ki.flags & KeyFlag::KeyUp);
    }
}

bool FakeDesktop::IsAsyncKeyDown(uint16_t virtualKey) {
    auto it = keys_.find(virtualKey);
    return it != keys_.end() && it->second;
}

void FakeDesktop::Sleep(uint32_t ms) {
    tick_ += ms;
    slept_ += ms;
}

void FakeDesktop::PumpMessages() {
    ++pumps_;
    RunMessagePumpHook();
}

}  // namespace pz
