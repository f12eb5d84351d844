#include "screen/game_screen.h"

// Placeholder bodies until the game screen is built: nothing is ever found.
namespace pz {

GameScreen::GameScreen(Desktop& desktop, const AppSettings& settings, SharedValues& shared,
                       const EngineState& engine)
    : desktop_(desktop), settings_(settings), shared_(shared), engine_(engine) {}
GameScreen::~GameScreen() = default;

bool GameScreen::LocateGame() { return false; }
bool GameScreen::FindGameWindow() { return false; }
bool GameScreen::IsGameLocated() const { return gameWindow != 0 && anchor.x != 0 && anchor.y != 0; }
bool GameScreen::HasGameWindow() const { return gameWindow != 0; }
bool GameScreen::IsGameInForeground() { return IsGameLocated() && desktop_.ForegroundWindow() == gameWindow; }
void GameScreen::BringGameToFront() { desktop_.SetForegroundWindow(gameWindow); }
void GameScreen::ComputeRegions() {}
std::string GameScreen::ReadGameState() { return BlankGameState; }
std::string GameScreen::ReadBoard() { return std::string(56, '.'); }
char GameScreen::ReadCell(const Rect&) { return '.'; }
std::string GameScreen::ReadBuzzWord() { return {}; }
void GameScreen::UpdateBoard() {}
void GameScreen::ClearBoard() {}
int GameScreen::TraceWord(std::string_view, int) { return 0; }
bool GameScreen::PlayActions(const ActionList&) { return true; }

}  // namespace pz
