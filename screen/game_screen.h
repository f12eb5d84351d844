#pragma once
// The game screen: finds the browser window that shows the game and the game area in it,
// reads which screen the game shows, reads the board and the buzz word, traces words along
// adjacent tiles and plays them with the real mouse. UI-free: the program drives it from its
// timers, plinket-cli from the command line, the tests on a fake desktop.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_state.h"
#include "engine/shared_values.h"
#include "game/game_layout.h"
#include "imaging/imaging_state.h"
#include "imaging/page_scale.h"
#include "imaging/trans_bmp.h"
#include "input/random_source.h"
#include "platform/desktop.h"
#include "platform/geometry.h"
#include "recog/text_recog.h"
#include "screen/click_fence.h"
#include "screen/board_motion.h"
#include "settings/app_settings.h"

namespace pz {

class Look;
struct Session;

// Kinds of game screen, by the anchor picture found (game/game_layout.h).
enum ScreenKind : int {
    SCREEN_NONE = 0,
    SCREEN_MENU = 1,          // MENU_ANCHOR
    SCREEN_BOARD = 3,         // BOARD_ANCHOR
    SCREEN_END = 4,           // END_ANCHOR or END_ANCHOR_OTHER
    SCREEN_HOME_ICON = 7,     // no anchor; the HOME_ICON seen this time
    SCREEN_HOME_REMEMBERED = 8,  // no anchor; the HOME_ICON seen before
};

// What window discovery keeps between calls.
struct DiscoveryState {
    WindowHandle pinnedWindow = 0;
    WindowHandle lastGameWindow = 0;
    Rect windowRect;
    Rect previousWindowRect;
    bool gameAreaFound = false;
    Point anchorHit;
    int searchSector = 0;  // 1 to 6; 7 = around anchorHit
    int searchCycle = 0;   // counts the cycles of sectors 1 to 6
    int screenKind = SCREEN_NONE;
    // The device scale the game was found at; every point above is in its page pixels, and
    // the window snapshot is resampled to them.
    PageScale scale;
    bool homeIconFound = false;
    Point homeIconPoint;
    WindowHandle resizedBrowserWindow = 0;
    Point pageSize;  // in window pixels: the page area of resizedBrowserWindow when it was last looked at
    uint32_t pageCheckTick = 0;  // when the page was last looked at during play
    bool zoomResetPending = false;
    uint32_t zoomResetTick = 0;
    bool zoomResetTickSet = false;  // the tick is taken at first use
};

// The pictures and positions the board display draws from.
struct BoardPictures {
    std::array<CTransBmp, GAME_REGIONS> regionImages;  // captured when position i first shows
    CTransBmp boardImage;
    Rect boardImageRect;                // window coordinates
    std::vector<Point> cellCentres;     // 56 window points, or empty off the board screen
};

// What one PlayActions call did.
struct PlayOutcome {
    std::vector<std::string> words;  // words whose tiles were clicked, as listed
    std::vector<int> elements;       // screen elements (game-state positions) clicked
};

// The operations the automation calls are virtual so that its tests can script a screen.
class GameScreen {
public:
    // Works on the session's desktop, imaging state, random source, settings and shared
    // values; the session must outlive the screen.
    explicit GameScreen(Session& session);
    virtual ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // ---- window discovery
    virtual bool LocateGame();
    bool FindGameWindow();
    virtual bool IsGameLocated() const;
    virtual bool HasGameWindow() const;
    // The game window last found is closed or minimised. One only hidden for a moment (a
    // window manager taking the windows back as it starts) is not gone.
    virtual bool GameGone();
    virtual bool IsGameInForeground();
    virtual void BringGameToFront();
    Point GetAnchor() const { return anchor; }
    void ComputeRegions();

    // ---- game state and board
    // GAME_STATE_LENGTH characters, '.' or 'X' per screen element.
    virtual std::string ReadGameState();
    std::string ReadBoard();
    char ReadCell(const Rect& rect);
    std::string ReadBuzzWord();
    void UpdateBoard();
    // Takes only the board's picture, shortly before a reading, so that the reading can tell
    // the tiles that have landed since from those still falling.
    virtual void SampleBoard();
    // The last board reading saw tiles still falling (or just landed): it will change soon.
    virtual bool TilesFalling() const { return tilesFalling_; }
    void ClearBoard();
    // Fills the empty region images of the positions that show in state.
    void CacheRegionImages(const std::string& state);
    // Sets boardImageRect from the anchor and boardImage from the snapshot.
    void CaptureBoardImage();
    // The path length when word ("qu" already written "q") can be spelled from cell along
    // adjacent cells of currentBoard; tracedPath then holds the path. 0 otherwise, and
    // tracedPath stays as it was.
    virtual int TraceWord(std::string_view word, int cell);
    // Traces word from every start cell, 0 to 55 in order: each success overwrites tracedPath,
    // so the path kept is the one from the highest start cell that works. Its length, or 0.
    int TraceFromEveryCell(std::string_view word);

    // ---- move player
    // Carries out the actions, as far as the game still lets it.
    virtual PlayOutcome PlayActions(const ActionList& actions);

    // ---- what the program shows and reports
    const DiscoveryState& Discovery() const { return discovery_; }
    // The kind of the screen found last (a ScreenKind), SCREEN_NONE until the first.
    int CurrentScreenKind() const { return discovery_.screenKind; }
    // The device scale the game is read at, in hundredths (125 for 1.25), rounded where the
    // browser's scale is no whole number of them (176 for Firefox's 175 %).
    int32_t ScalePercent() const { return discovery_.scale.Percent(); }
    const DeviceScale& Scale() const { return discovery_.scale.device; }
    virtual bool ZoomResetPending() const { return discovery_.zoomResetPending; }
    // The game window's page is smaller than the game and could not be made larger.
    virtual bool GameDoesNotFit() const;
    const BoardPictures& Pictures() const { return pictures_; }
    const std::string& LastGameState() const { return lastGameState_; }

    WindowHandle gameWindow = 0;
    TextRecog recog;
    Point anchor;
    std::array<Rect, GAME_REGIONS> regions{};

private:
    void ForgetGameArea();
    void PrepareBrowser();
    bool ResetZoomIfDue();
    void SizeBrowserPage();
    Point HomePointOnGamePage() const;
    Rect SearchArea(int32_t width, int32_t height);
    int FindAtSomeScale();
    int FindAtScale(const PageScale& scale, const PageScale& kept, const Rect& area, bool homeBand, Bitmap& picture);
    Rect HomeIconBand() const;
    void FindHomeIcon();
    Point PageOrigin();
    Point GamePageInWindow() const;
    int FindAnchor(const Rect& area);
    // '.' or 'X' for the detectors of a game-state position.
    char ButtonShows(int region, int32_t tolerance, std::span<const uint16_t> ids);
    char ContinueShows();
    char ReturnToGameShows();
    char EndPanelShows();
    enum class Played { Yes, No, Refused };
    // Refused: the fence stopped a click and the step is abandoned.
    Played ClickRegion(int region, uint32_t restoreDelay);
    Played PlaySelectedWord();
    bool FenceAdmitsWord(const std::vector<int>& path, bool complete);
    void TraceSelectedWord();
    std::vector<Rect> CellRectsInBoardImage() const;
    std::vector<bool> MovingCells();
    void ForgetPlayedTiles(const std::vector<int>& path);
    bool ShowsLastWordUnplayed(const std::string& seen);
    void MoveSelectionOn();

    Desktop& desktop_;
    ImagingContext imaging_;
    RandomSource& random_;
    const AppSettings& settings_;
    SharedValues& shared_;
    const Look& look_;
    DiscoveryState discovery_;
    ClickFence fence_;
    // The window's own pixels while the snapshot holds them in page pixels, and the window
    // in page pixels at each device scale tried: kept to spare an allocation a call.
    Bitmap deviceSnapshot_;
    std::array<Bitmap, std::size(DEVICE_SCALES)> scaledSnapshots_;
    BoardPictures pictures_;
    BoardMotion motion_;
    bool tilesFalling_ = false;
    // The cells and letters of the last word entered, until a reading shows it gone.
    struct PlayedWord {
        std::vector<int> cells;
        std::string letters;
        uint32_t tick = 0;
    };
    PlayedWord lastWord_;
    // The first tile of a word the fence stopped part way, its tiles left chosen in the game;
    // -1 for none.
    int chosenLeft_ = -1;
    std::string lastGameState_ = BlankGameState;
};

}  // namespace pz
