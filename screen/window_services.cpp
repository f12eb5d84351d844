#include "screen/window_services.h"

#include <algorithm>
#include <cctype>

#include "imaging/capture.h"

namespace pz {

const std::vector<std::string> EXCLUDED_CLASS_TEXTS = {
    "ThumbnailClass", "Button", "Shell_TrayWnd", "Progman", "SysListView32",
    "SHELLDLL_DefView", "SysHeader", "CabinetWClass", "Desktop User Picture", "DV2ControlHost",
    "SideBar", "tooltips_class", "WorkerW", "Internet Explorer_Hidden", "ComboLBox",
    "ThumbnailStackClass", "#32770", "libBRDlg", "TCallMonitorForm", "HwndWrapper",
    "WindowsForms", "ACMON", "YahooBuddyMain", "ROCKETDOCK", "wndclass NumLock OSD",
    "BasicWindow", "TStarForm", "RfFloatingBar", "TForm1", "Afx:0000000000400000:0",
    "CompatWindowDesktop", "StartMenuSearchPane", "MagnifierWindow", "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow", "PokkiSimpleAppClass", "OSKMainClass", "CisMainWizard",
    "OtakuSoftware", "Qt5QWindow",
};

namespace {

// Texts are read into fixed buffers: a 250-byte title and a 100-byte class name, terminator
// included, so only their first 249 and 99 bytes take part in the tests.
constexpr std::size_t TITLE_BUFFER = 250;
constexpr std::size_t CLASS_BUFFER = 100;
constexpr int32_t MIN_WIDTH = 450;  // a candidate must be wider than this
constexpr int32_t MIN_HEIGHT = 400;  // and higher than this

std::string Truncated(std::string text, std::size_t buffer) {
    if (text.size() >= buffer) text.resize(buffer - 1);
    return text;
}

bool Contains(const std::string& haystack, const std::string& needle) {
    return haystack.find(needle) != std::string::npos;
}

bool ContainsIgnoringCase(const std::string& haystack, const std::string& needle) {
    auto lower = [](unsigned char c) { return std::tolower(c); };
    auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    return it != haystack.end() || needle.empty();
}

std::string ExcludedClassText(const std::string& className) {
    for (const std::string& text : EXCLUDED_CLASS_TEXTS) {
        if (Contains(className, text)) return text;
    }
    return {};
}

void SendKey(Desktop& desktop, VirtualKey key, bool up) {
    InputRecord record;
    record.type = InputRecord::Type::Keyboard;
    record.ki.vk = uint16_t(key);
    record.ki.flags = up ? uint32_t(KeyFlag::KeyUp) : 0u;
    desktop.SendInput(record);
}

}  // namespace

std::string CandidateExclusion(Desktop& desktop, WindowHandle window) {
    if (!desktop.IsWindow(window)) return "gone";
    if (!desktop.IsVisible(window)) return "hidden";
    if (desktop.IsMinimised(window)) return "minimised";
    // Desktops, docks, menus, tooltips and notifications never show a game.
    if (!desktop.IsNormalTopLevel(window)) return "not a normal window";
    std::string title = Truncated(desktop.Title(window), TITLE_BUFFER);
    if (title.empty()) return "no title";
    std::string excluded = ExcludedClassText(Truncated(desktop.ClassName(window), CLASS_BUFFER));
    if (!excluded.empty()) return "class contains \"" + excluded + "\"";
    if (Contains(title, "Microsoft Store")) return "store window";
    Rect r;
    if (!desktop.WindowRect(window, r)) return "gone";
    if (r.Width() <= MIN_WIDTH || r.Height() <= MIN_HEIGHT) return "too small";
    return {};
}

int ListCandidateWindows(Desktop& desktop, std::vector<WindowHandle>& out) {
    int count = 0;
    for (WindowHandle w : desktop.TopLevelWindows()) {
        if (!CandidateExclusion(desktop, w).empty()) continue;
        out.push_back(w);
        ++count;
    }
    return count;
}

WindowHandle FindChildWindowByClass(Desktop& desktop, WindowHandle parent,
                                    const std::vector<std::string>& required,
                                    const std::vector<std::string>& excluded, bool caseSensitive) {
    auto has = [&](const std::string& name, const std::string& text) {
        return caseSensitive ? Contains(name, text) : ContainsIgnoringCase(name, text);
    };
    for (WindowHandle child : desktop.Children(parent)) {
        std::string name = desktop.ClassName(child);
        if (name.empty()) continue;
        bool all = std::all_of(required.begin(), required.end(), [&](auto& t) { return has(name, t); });
        bool none = std::none_of(excluded.begin(), excluded.end(), [&](auto& t) { return has(name, t); });
        if (all && none) return child;
    }
    return 0;
}

bool TakeWindowSnapshot(Desktop& desktop, ImagingState& imaging, WindowHandle window) {
    Bitmap& snapshot = imaging.windowSnapshot;
    Rect r;
    // A minimised window's rectangle holds an icon, or lies off the screen: not the game.
    if (desktop.IsMinimised(window) || !desktop.WindowRect(window, r)) {
        snapshot = Bitmap();
        return false;
    }
    // Into the last snapshot's memory when the window kept its size. A window closed during
    // the capture leaves what lay beneath it in the picture.
    if (!CaptureScreenArea(&desktop, r, snapshot) || !desktop.IsWindow(window)) {
        snapshot = Bitmap();
        return false;
    }
    return true;
}

void SendZoomResetKeys(Desktop& desktop) {
    SendKey(desktop, VirtualKey::Control, false);
    SendKey(desktop, VirtualKey::Key0, false);
    SendKey(desktop, VirtualKey::Key0, true);
    SendKey(desktop, VirtualKey::Control, true);
}

}  // namespace pz
