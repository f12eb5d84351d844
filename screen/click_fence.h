#pragma once
// The click fence: every click of the program passes here. The program drives the user's
// real mouse, so a click goes out only when it lands on the game's page as it was read:
// - the point lies in the page area of the game window (its page child; a window of no
//   known browser stands for its own page), and on the screen;
// - the window is the one the reading saw, still there, shown, with the same outer
//   rectangle (not moved, not resized);
// - it is the top window at that point, and the foreground window (in a Play Hint run the
//   user has just pressed a button of the program, so only the point counts);
// - the reading is at most READ_MAX_AGE_MS old when the click ends;
// - a small piece of the page around the game's anchor, looked at again just before each
//   press, still shows what the reading saw there: another tab in front, or the page
//   scrolled, changes no window yet shows there;
// - the window's title still names the page the reading saw. A browser names the tab in
//   front at once when another one comes forward, while it may go on showing the old
//   page's picture until the new one is drawn; a page's counts and clocks change its
//   title all the time, so only what comes before the first digit names the page;
// - Control is not held, nor was it seen held in the last KEY_QUIET_MS: a browser acts on
//   its shortcuts (a new tab, the next tab, a tab closed) some time after the keys come,
//   and a press sent meanwhile lands on whatever the shortcut brings forward.
// Otherwise nothing is clicked, the seal is broken, and the caller abandons its step: the
// next reading seals the game afresh.
#include <cstdint>
#include <string>

#include "imaging/page_scale.h"
#include "input/random_source.h"
#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/geometry.h"

namespace pz {

// A board older than this has had tiles fall and go since: nothing is clicked from it.
constexpr uint32_t READ_MAX_AGE_MS = 1000;

class ClickFence {
public:
    ClickFence(Desktop& desktop, RandomSource& random) : desktop_(desktop), random_(random) {}

    // What a reading of the game window saw: read before the capture began.
    struct Reading {
        WindowHandle window = 0;
        Rect outer;  // the window's rectangle
        uint32_t tick = 0;
        std::string title;
    };
    // The reading has found the game in its picture: pagePicture is that picture in page
    // pixels at scale, and anchor the game's anchor on it, around which every press looks
    // first. A reading whose title names another page than the last reading of the same
    // window seals nothing: the next one, with the new page drawn, may.
    void Seal(const Reading& reading, const Bitmap& pagePicture, const PageScale& scale, Point anchor);
    // No reading to click from.
    void Break() { seal_ = ReadSeal{}; }

    // Before a step's clicks on window: the seal holds and the window's page is found.
    // False: nothing may be clicked (the seal is then broken).
    bool Open(WindowHandle window, bool playHint);
    // The window point may be clicked now, and still after busyMs more of clicking.
    bool Admits(Point windowPoint, uint32_t busyMs = 0);
    // Clicks through ClickAt (primary button, cursor put back) when admitted; false, with
    // nothing sent and the seal broken, when not.
    bool Click(Point windowPoint, uint32_t restoreDelay, uint32_t holdTime);
    // A random point of the rectangle (left <= x < right, top <= y < bottom).
    bool ClickIn(const Rect& windowRect, uint32_t restoreDelay, uint32_t holdTime);

    // The page in screen coordinates, as Open found it.
    const Rect& Page() const { return page_; }

private:
    struct ReadSeal {
        WindowHandle window = 0;
        Rect outer;
        uint32_t tick = 0;
        std::string pageName;  // of the title
        PageScale scale;
        Rect lookArea;  // page pixels, right and bottom included
    };
    bool FindPage();
    bool PageShowsTheReading();
    bool TitleNamesTheReading();
    bool KeyboardQuiet();
    bool Young(uint32_t busyMs) const;

    Desktop& desktop_;
    RandomSource& random_;
    ReadSeal seal_;
    Rect page_;
    Bitmap look_;        // the reading's picture of lookArea
    Bitmap lookDevice_;  // the screen there now, and in page pixels
    Bitmap lookPage_;
    WindowHandle namedWindow_ = 0;  // the last reading's window, and the page its title named
    std::string lastPageName_;
    bool controlSeen_ = false;
    uint32_t controlSeenTick_ = 0;
    bool playHint_ = false;
};

}  // namespace pz
