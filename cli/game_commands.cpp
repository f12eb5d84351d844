// read and watch: what the game screen sees, in a picture or on the live desktop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/desktop_session.h"
#include "cli/game_session.h"
#include "imaging/png_io.h"
#include "platform/fake/fake_desktop.h"
#include "platform/stop_signals.h"

namespace pz::cli {

namespace {

// A full cycle of the sectors, then the local search.
constexpr int CYCLE = 6;
constexpr int32_t PAGE_W = 848;
constexpr int32_t PAGE_H = 600;

std::string ScaleText(int32_t percent) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", percent / 100, percent % 100);
    std::string t = text;
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t;
}

void PrintReading(const GameScreen& screen, const SharedValues& shared, const std::string& state) {
    const Point a = screen.GetAnchor();
    std::printf("kind=%d\nanchor=%d,%d\nstate=%s\nboard=%s\nbuzz=%s\nscale=%s\n", screen.CurrentScreenKind(), a.x, a.y,
                state.c_str(), shared.currentBoard.c_str(), shared.buzzWord.c_str(), ScaleText(screen.ScalePercent()).c_str());
}

// The picture as the snapshot of a browser window at the screen's corner, its page child
// standing in at the game's page size for the scale (848 x 600 at 1) so that the page is
// never resized. The scale is the one the picture shows, found by a first look.
int32_t ReadPicture(const Bitmap& picture, int32_t percent, bool print) {
    FakeDesktop desktop(picture.Width() + 1, picture.Height() + 1);
    FakeWindow window{"Chrome_WidgetWin_1", "picture", {0, 0, picture.Width(), picture.Height()}};
    window.picture = picture;
    const WindowHandle browser = desktop.AddWindow(window);
    FakeWindow page{"Chrome_RenderWidgetHostHWND", "", {0, 0, PAGE_W * percent / 100, PAGE_H * percent / 100}};
    page.visible = false;
    desktop.AddChild(browser, page);
    Session game(desktop, AppSettings{});
    bool found = false;
    for (int call = 0; call < CYCLE && !found; ++call) {
        found = game.screen.LocateGame() && game.screen.CurrentScreenKind() != SCREEN_HOME_ICON &&
                game.screen.CurrentScreenKind() != SCREEN_HOME_REMEMBERED;
    }
    if (game.screen.ScalePercent() != percent) return game.screen.ScalePercent();
    if (!print) return percent;
    const std::string state = game.screen.ReadGameState();
    PrintReading(game.screen, game.shared, state);
    SetExitCode(game.screen.IsGameLocated() ? EXIT_OK : EXIT_NOT_FOUND);
    return percent;
}

void RunRead(const std::string& path) {
    std::string error;
    const Bitmap picture = ReadPng(path, &error);
    if (picture.IsNull()) return Fail(("cannot read the picture: " + error).c_str());
    const int32_t percent = ReadPicture(picture, UNIT_SCALE, false);
    ReadPicture(picture, percent, true);
}

struct WatchOptions {
    uint32_t interval = 500;
    int count = 0;
};

void RunWatch(const WatchOptions& o) {
    if (o.interval == 0) return Fail("--interval must be at least 1 millisecond");
    DesktopSession desktop;
    if (!desktop) return;
    Session game(*desktop, LoadSettings(CConfig()));
    for (int reading = 0; (o.count == 0 || reading < o.count) && !StopRequested(); ++reading) {
        if (reading > 0) (*desktop).Sleep(o.interval);
        const std::string state = game.screen.ReadGameState();
        if (!game.screen.HasGameWindow()) {
            std::printf("no game window\n");
        } else if (!game.screen.IsGameLocated()) {
            std::printf("0x%llx\tsearching for game area\n", static_cast<unsigned long long>(game.screen.gameWindow));
        } else {
            std::printf("0x%llx\tkind=%d\tstate=%s\tboard=%s\tbuzz=%s\tscale=%s\n",
                        static_cast<unsigned long long>(game.screen.gameWindow), game.screen.CurrentScreenKind(),
                        state.c_str(), game.shared.currentBoard.c_str(), game.shared.buzzWord.c_str(),
                        ScaleText(game.screen.ScalePercent()).c_str());
        }
        std::fflush(stdout);
        if ((*desktop).ConnectionLost()) return Fail("the X server went away");
    }
}

}  // namespace

void RegisterGameCommands(CLI::App& app) {
    auto image = std::make_shared<std::string>();
    CLI::App* read = app.add_subcommand(
        "read", "Read a window picture as the game screen does: kind, anchor, state, board and buzz word");
    read->add_option("--image", *image, "PNG of a browser window, its top-left corner at the window's")->required();
    read->callback([image] { RunRead(*image); });

    auto watch = std::make_shared<WatchOptions>();
    CLI::App* w = app.add_subcommand(
        "watch", "Follow the game on the desktop as the monitor does (it resets the zoom and sizes the page)");
    w->add_option("--interval", watch->interval, "milliseconds between readings (default 500)");
    w->add_option("--count", watch->count, "readings to make; 0 (the default) until interrupted")
        ->check(CLI::NonNegativeNumber);
    w->callback([watch] { RunWatch(*watch); });

    RegisterPlayCommand(app);
}

}  // namespace pz::cli
