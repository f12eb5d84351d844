#include "screen/game_screen.h"

#include "screen/session.h"

namespace pz {

GameScreen::GameScreen(Session& session)
    : desktop_(session.desktop),
      imaging_{&session.desktop, session.imaging},
      random_(session.random),
      settings_(session.settings),
      shared_(session.shared),
      look_(session.look),
      fence_(session.desktop, session.random) {
    recog = TextRecog(look_.Letters());
}

GameScreen::~GameScreen() = default;

bool GameScreen::IsGameLocated() const { return gameWindow != 0 && anchor.x != 0 && anchor.y != 0; }

bool GameScreen::HasGameWindow() const { return gameWindow != 0; }

bool GameScreen::GameGone() {
    const WindowHandle last = discovery_.lastGameWindow;
    return last == 0 || desktop_.ConnectionLost() || !desktop_.AccessStatus().empty() || !desktop_.IsWindow(last) ||
           desktop_.IsMinimised(last);
}

bool GameScreen::IsGameInForeground() {
    return IsGameLocated() && desktop_.ForegroundWindow() == gameWindow;
}

// A game the user minimised is put away, not hidden: bringing it forward would restore it
// and play on, where auto-play stops at its next step.
void GameScreen::BringGameToFront() {
    if (gameWindow != 0 && !desktop_.IsMinimised(gameWindow)) desktop_.SetForegroundWindow(gameWindow);
}

}  // namespace pz
