#include "calibrate/picture_reader.h"

#include "game/template_cuts.h"
#include "platform/fake/fake_desktop.h"
#include "screen/session.h"

namespace pz {

namespace {

// Every sector once, then the local search around a hit.
constexpr int SEARCH_CALLS = 7;

bool Locate(GameScreen& screen) {
    for (int call = 0; call < SEARCH_CALLS; ++call) {
        if (screen.LocateGame() && screen.CurrentScreenKind() != SCREEN_HOME_ICON &&
            screen.CurrentScreenKind() != SCREEN_HOME_REMEMBERED) {
            return true;
        }
    }
    return false;
}

}  // namespace

PictureReading ReadPicture(const Bitmap& picture, const Look& look, const Bitmap* earlier) {
    FakeDesktop desktop(picture.Width() + 1, picture.Height() + 1);
    FakeWindow window{"Chrome_WidgetWin_1", "picture", {0, 0, picture.Width(), picture.Height()}};
    const WindowHandle browser = desktop.AddWindow(window);
    FakeWindow page{"Chrome_RenderWidgetHostHWND", "", {0, 0, LAYOUT_PAGE_SIZE.x, LAYOUT_PAGE_SIZE.y}};
    page.visible = false;
    desktop.AddChild(browser, page);
    Session game(desktop, AppSettings{});
    game.UseLook(look);
    if (earlier) {
        desktop.Window(browser)->picture = *earlier;
        game.screen.ReadGameState();
    }
    desktop.Window(browser)->picture = picture;
    Locate(game.screen);
    PictureReading r;
    r.state = game.screen.ReadGameState();
    r.kind = game.screen.CurrentScreenKind();
    r.anchor = game.screen.GetAnchor();
    r.board = game.shared.currentBoard;
    r.buzz = game.shared.buzzWord;
    r.located = game.screen.IsGameLocated();
    return r;
}

}  // namespace pz
