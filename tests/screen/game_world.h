#pragma once
// A fresh world for the game-screen tests: a fake desktop and a seeded session over it (the
// settings, the shared values, the engine's state and the game screen), and helpers that place headless shots
// of the practice game into browser windows.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/shared_values.h"
#include "imaging/png_io.h"
#include "platform/fake/fake_desktop.h"
#include "screen/game_screen.h"
#include "screen/session.h"
#include "settings/app_settings.h"

namespace pz::test {

// practice/README.md: in a browser window the page sits this far into the outer rectangle.
inline constexpr Point OPENBOX_PAGE{1, 20};
inline constexpr Point NO_FRAME{0, 0};
inline constexpr Point WIDE_FRAME{8, 88};  // a browser with tabs and a tool bar
inline constexpr int32_t PAGE_W = 848;
inline constexpr int32_t PAGE_H = 600;
inline constexpr uint32_t FRAME_COLOUR = 0x00303840;

// A shot of tests/screen/shots, loaded once per process.
const Bitmap& Shot(const std::string& name);

struct BrowserPlan {
    std::string shot;              // empty: a plain page without the game
    Point at{100, 50};             // outer top-left on the screen
    Point page = OPENBOX_PAGE;     // where the page lies in the outer rectangle
    int32_t pageWidth = PAGE_W;    // the page child's size
    int32_t pageHeight = PAGE_H;
    std::string className = "Chrome_WidgetWin_1";
    std::string pageClass = "Chrome_RenderWidgetHostHWND";
    std::string title = "Practice";
};

struct GameWorld {
    GameWorld() { RecordPresses(); }
    // A screen of that size, for pages drawn larger than a 1920 x 1080 screen holds.
    GameWorld(int32_t screenWidth, int32_t screenHeight) : desktop{screenWidth, screenHeight} { RecordPresses(); }

    // A browser window on top, showing the shot in its page; its page child is a marker only
    // (invisible, so the window's own picture shows through it).
    WindowHandle AddBrowser(const BrowserPlan& plan);
    // Replaces what a browser window's page shows.
    void ShowShot(WindowHandle browser, const std::string& shot, Point page = OPENBOX_PAGE);
    void ShowPicture(WindowHandle browser, const Bitmap& picture, Point page = OPENBOX_PAGE);
    // Calls LocateGame, at most a full cycle and one more, until it finds a game anchor (the
    // home icon alone gives a success too on the way).
    bool LocateWithin(int calls = 7);
    // The window points of the button presses sent, in order.
    std::vector<Point> ClickPoints(WindowHandle window);
    // The fake clock at each press.
    std::vector<uint32_t> PressTicks();
    std::vector<InputRecord> KeyRecords();

    FakeDesktop desktop{1920, 1080};
    Session session{desktop, AppSettings{}, 1};
    AppSettings& settings = session.settings;
    SharedValues& shared = session.shared;
    // The engine's state as a search leaves it: tests write the search result themselves.
    EngineState& engine = const_cast<EngineState&>(session.engine.State());
    GameScreen& screen = session.screen;

private:
    struct Press {
        Point screen;
        uint32_t tick;
    };
    void RecordPresses();
    std::vector<Press> presses_;
};

// Game-state strings with 'X' at the given positions.
std::string StateWith(std::initializer_list<int> positions);

}  // namespace pz::test
