#include "screen/game_screen.h"

#include "imaging/imaging_state.h"

namespace pz {

GameScreen::GameScreen(Desktop& desktop, const AppSettings& settings, SharedValues& shared,
                       const EngineState& engine)
    : desktop_(desktop), settings_(settings), shared_(shared), engine_(engine) {
    UseDesktop();
}

GameScreen::~GameScreen() { Imaging().windowSnapshot = Bitmap(); }

bool GameScreen::IsGameLocated() const { return gameWindow != 0 && anchor.x != 0 && anchor.y != 0; }

bool GameScreen::HasGameWindow() const { return gameWindow != 0; }

bool GameScreen::IsGameInForeground() {
    return IsGameLocated() && desktop_.ForegroundWindow() == gameWindow;
}

void GameScreen::BringGameToFront() {
    if (gameWindow != 0) desktop_.SetForegroundWindow(gameWindow);
}

}  // namespace pz
