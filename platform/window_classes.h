#pragma once
// The neutral class names the game discovery knows browsers by, and the map from a browser's
// own program name (an X11 WM_CLASS class, a Wayland app id) onto them.
#include <cstdint>
#include <string>

namespace pz {

inline constexpr char CHROME_CLASS[] = "Chrome_WidgetWin_1";
inline constexpr char FIREFOX_CLASS[] = "MozillaWindowClass";
// The page child of a Chromium window.
inline constexpr char PAGE_CLASS[] = "Chrome_RenderWidgetHostHWND";

// CHROME_CLASS or FIREFOX_CLASS for a browser's program name (any case); empty for the rest.
std::string BrowserClass(const std::string& programName);

// The X keysym (which xkbcommon shares) of a virtual key the program sends; 0 for the others.
uint32_t KeysymOfVirtualKey(uint16_t vk);

}  // namespace pz
