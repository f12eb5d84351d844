#pragma once
// The practice page as the tests see it: headless screenshots and the title that carries
// the game's state, both through tools/page_shot.sh.
#include <memory>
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

// A word of four letters or more from the game's word file that lies on the board.
std::string WordOnBoard(const std::string& board);
class ChildProcess;

// The launcher script (scripts/practice) on a display, stopped, and its browser with it, when
// the object goes.
class Launcher {
public:
    Launcher(const std::string& display, const std::string& query);
    ~Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;
    bool Ok() const;

private:
    std::unique_ptr<ChildProcess> process_;
};
// What a shell command prints on a display, standard error dropped.
std::string Shell(const std::string& display, const std::string& command);
// The practice window's id as xdotool prints it, waiting up to 20 seconds; empty if none came.
std::string WaitForPracticeWindow(const std::string& display);

// The 19 x 19 anchor bitmaps and the home icon sit here on the page.
inline constexpr Point BOARD_ANCHOR{560, 560};
inline constexpr Point MENU_ANCHOR{620, 420};
inline constexpr Point END_ANCHOR{400, 400};
inline constexpr Point HOME_ICON{820, 84};

}  // namespace pz::test
