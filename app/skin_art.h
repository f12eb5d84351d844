#pragma once
// The main window's pictures by resource id; the program's art is built into it.
#include <cstdint>

namespace pz {

constexpr uint16_t APP_ICON_BITMAP = 128;   // window and tray icon
constexpr uint16_t SKIN_BITMAP = 156;       // 227 x 328
constexpr uint16_t HINT_MARK_BITMAP = 158;  // 23 x 23, white is transparent

}  // namespace pz
