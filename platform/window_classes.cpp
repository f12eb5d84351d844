#include "platform/window_classes.h"

#include <cctype>

#include "platform/input_record.h"

namespace pz {

std::string BrowserClass(const std::string& programName) {
    static const char* const chromes[] = {"chromium", "chromium-browser", "chrome", "google-chrome",
                                          "google-chrome-beta", "google-chrome-unstable"};
    static const char* const firefoxes[] = {"firefox", "firefox-esr", "navigator"};
    std::string name = programName;
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* chrome : chromes) {
        if (name == chrome) return CHROME_CLASS;
    }
    for (const char* firefox : firefoxes) {
        if (name == firefox) return FIREFOX_CLASS;
    }
    return {};
}

uint32_t KeysymOfVirtualKey(uint16_t vk) {
    if (vk >= '0' && vk <= '9') return vk;         // XK_0 ...
    if (vk >= 'A' && vk <= 'Z') return vk + 0x20;  // XK_a ...
    switch (vk) {
    case uint16_t(VirtualKey::Control): return 0xffe3;  // XK_Control_L
    case 0x10: return 0xffe1;                           // Shift: XK_Shift_L
    case 0x12: return 0xffe9;                           // Alt: XK_Alt_L
    case 0x0D: return 0xff0d;                           // Return: XK_Return
    case uint16_t(VirtualKey::Pause): return 0xff13;    // XK_Pause
    case uint16_t(VirtualKey::Escape): return 0xff1b;   // XK_Escape
    case 0xBB: return 0x2b;                             // the + key: XK_plus
    case 0xBD: return 0x2d;                             // the - key: XK_minus
    default: return 0;
    }
}

}  // namespace pz
