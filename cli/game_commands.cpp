// read and watch: what the game screen sees, in a picture or on the live desktop.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/desktop_session.h"
#include "cli/game_session.h"
#include "game/game_layout.h"
#include "imaging/png_io.h"
#include "platform/fake/fake_desktop.h"
#include "platform/stop_signals.h"
#include "platform/window_classes.h"

namespace pz::cli {

namespace {

std::string lookOption;

// A full cycle of the sectors, then the local search.
constexpr int CYCLE = 6;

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

// The window and page classes of the browsers a picture can be read as.
struct PictureBrowser {
    const char* name;
    const char* window;
    const char* page;
};
const PictureBrowser PICTURE_BROWSERS[] = {{"chromium", CHROME_CLASS, PAGE_CLASS},
                                           {"firefox", FIREFOX_CLASS, FIREFOX_CLASS}};

// The picture as the snapshot of a browser window at the screen's corner, its page child
// standing in at the game's page size for the scale (848 x 600 at 1) so that the page is
// never resized. The scale is the one the picture shows, found by a first look.
DeviceScale ReadPicture(const Bitmap& picture, const Look& look, const PictureBrowser& browser, const DeviceScale& scale,
                        bool print) {
    FakeDesktop desktop(picture.Width() + 1, picture.Height() + 1);
    FakeWindow window{browser.window, "picture", {0, 0, picture.Width(), picture.Height()}};
    window.picture = picture;
    const WindowHandle handle = desktop.AddWindow(window);
    FakeWindow page{browser.page, "", {0, 0, scale.x.DeviceLength(GAME_PAGE_WIDTH), scale.y.DeviceLength(GAME_PAGE_HEIGHT)}};
    page.visible = false;
    desktop.AddChild(handle, page);
    Session game(desktop, AppSettings{});
    game.UseLook(look);
    bool found = false;
    for (int call = 0; call < CYCLE && !found; ++call) {
        found = game.screen.LocateGame() && game.screen.CurrentScreenKind() != SCREEN_HOME_ICON &&
                game.screen.CurrentScreenKind() != SCREEN_HOME_REMEMBERED;
    }
    if (!(game.screen.Scale() == scale)) return game.screen.Scale();
    if (!print) return scale;
    const std::string state = game.screen.ReadGameState();
    PrintReading(game.screen, game.shared, state);
    SetExitCode(game.screen.IsGameLocated() ? EXIT_OK : EXIT_NOT_FOUND);
    return scale;
}

void RunRead(const std::string& path, const std::string& browserName) {
    std::string error;
    const Bitmap picture = ReadPng(path, &error);
    if (picture.IsNull()) return Fail(("cannot read the picture: " + error).c_str());
    const auto browser = std::find_if(std::begin(PICTURE_BROWSERS), std::end(PICTURE_BROWSERS),
                                      [&](const PictureBrowser& b) { return browserName == b.name; });
    if (browser == std::end(PICTURE_BROWSERS)) return Fail("--browser is chromium or firefox");
    // Only the look is taken from the settings: the reading is the same for every user.
    AppSettings settings;
    settings.look = LoadSettings(CConfig()).look;
    const Look look = OpenLook(WithLookOption(settings).look);
    SayLookNotes(look);
    const DeviceScale scale = ReadPicture(picture, look, *browser, DEVICE_SCALES[0], false);
    ReadPicture(picture, look, *browser, scale, true);
}

struct WatchOptions {
    uint32_t interval = 500;
    int count = 0;
};

void RunWatch(const WatchOptions& o) {
    if (o.interval == 0) return Fail("--interval must be at least 1 millisecond");
    DesktopSession desktop;
    if (!desktop) return;
    Session game(*desktop, WithLookOption(LoadSettings(CConfig())));
    SayLookNotes(game.look);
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

void SetLookOption(const std::string& look) { lookOption = look; }

AppSettings WithLookOption(AppSettings settings) {
    if (!lookOption.empty()) settings.look = lookOption;
    return settings;
}

void SayLookNotes(const Look& look) {
    for (const std::string& note : look.Notes()) std::fprintf(stderr, "plinket-cli: look: %s\n", note.c_str());
}

void RegisterGameCommands(CLI::App& app) {
    auto image = std::make_shared<std::string>();
    CLI::App* read = app.add_subcommand(
        "read", "Read a window picture as the game screen does: kind, anchor, state, board and buzz word");
    read->add_option("--image", *image, "PNG of a browser window, its top-left corner at the window's")->required();
    // Firefox draws at 175 % on a grid of its own, which a picture does not tell.
    auto browser = std::make_shared<std::string>("chromium");
    read->add_option("--browser", *browser, "the browser that drew the picture: chromium or firefox; default: chromium");
    read->callback([image, browser] { RunRead(*image, *browser); });

    auto watch = std::make_shared<WatchOptions>();
    CLI::App* w = app.add_subcommand(
        "watch", "Follow the game on the desktop as the monitor does (it resets the zoom and sizes the page)");
    w->add_option("--interval", watch->interval, "milliseconds between readings (default 500)");
    w->add_option("--count", watch->count, "readings to make; 0 (the default) until interrupted")
        ->check(CLI::NonNegativeNumber);
    w->callback([watch] { RunWatch(*watch); });

    RegisterPlayCommand(app);
    RegisterCalibrateCommand(app);
}

}  // namespace pz::cli
