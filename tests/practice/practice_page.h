#pragma once
// The practice page as the tests see it: headless screenshots and the title that carries
// the game's state, both through tools/page_shot.sh.
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace pz::test {

// practice/index.html?query as an 848 x 600 picture; the null bitmap when Chromium failed.
Bitmap PracticeShot(const std::string& query);
// The page title after the page has drawn; empty when Chromium failed.
std::string PracticeTitle(const std::string& query);
// What a shell command prints on standard output, without its final line ends; env as
// RunOptions::env.
std::string CommandOutput(const std::string& command, const std::vector<std::string>& env = {});
// The value after "key=" in a title, up to the next space.
std::string TitleField(const std::string& title, const std::string& key);
// The 19 x 19 anchor bitmaps and the home icon sit here on the page.
inline constexpr Point BOARD_ANCHOR{560, 560};
inline constexpr Point MENU_ANCHOR{620, 420};
inline constexpr Point END_ANCHOR{400, 400};
inline constexpr Point HOME_ICON{820, 84};

}  // namespace pz::test
