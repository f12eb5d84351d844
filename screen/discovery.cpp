// Game window discovery: which window shows the game, where its game area lies and which
// screen it shows; prepares the browser for the geometry the templates assume.
#include <algorithm>

#include "game/game_layout.h"
#include "imaging/page_scale.h"
#include "imaging/template_match.h"
#include "input/mouse_input.h"
#include "platform/window_classes.h"
#include "screen/game_screen.h"
#include "screen/match_tolerance.h"
#include "screen/window_geometry.h"
#include "screen/window_services.h"

namespace pz {

namespace {

constexpr int LOCAL_SECTOR = 7;
constexpr int32_t LOCAL_REACH = 25;  // the local search covers 50 x 50 pixels around the hit
constexpr int32_t BAND_HALF = 30;    // sectors 5 and 6 are 60-pixel bands through the centre
constexpr uint32_t ZOOM_RESET_DELAY_MS = 3000;
constexpr int32_t PAGE_NARROWING = 5;  // a page too wide is first made 843 wide, then 848
constexpr uint32_t PAGE_CHECK_DURING_PLAY_MS = 1000;
constexpr std::size_t CLASS_BUFFER = 100;

const char* const BROWSER_CLASSES[] = {"IEFrame", CHROME_CLASS, FIREFOX_CLASS};

// The browsers whose page is sized, and the class of their page child.
struct SizedBrowser {
    const char* window;
    const char* page;
};
const SizedBrowser SIZED_BROWSERS[] = {{CHROME_CLASS, PAGE_CLASS},
                                       {FIREFOX_CLASS, FIREFOX_CLASS}};

bool Found(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

const SizedBrowser* SizedBrowserOf(Desktop& desktop, WindowHandle window) {
    const std::string cls = desktop.ClassName(window).substr(0, CLASS_BUFFER - 1);
    const auto browser = std::find_if(std::begin(SIZED_BROWSERS), std::end(SIZED_BROWSERS),
                                      [&](const SizedBrowser& b) { return Found(cls, b.window); });
    return browser == std::end(SIZED_BROWSERS) ? nullptr : browser;
}

// Firefox lays a page out in sixtieths of a page pixel and counts a whole number of them to a
// device pixel: at 175 % 34, so a page pixel takes 60 / 34 device pixels, not 1.75. It draws
// the game's canvas on the whole device pixels nearest its edges, 1496 x 1059 of them, and
// fills each with the canvas pixel under its top-left corner. At the other scales desktops
// offer the sixtieths divide evenly and the scale is the desktop's.
constexpr int32_t FIREFOX_UNITS = 60;
constexpr ScaleRatio FirefoxRatio(int32_t percent, int32_t pageLength) {
    const int32_t unitsPerDevice = (2 * FIREFOX_UNITS * UNIT_SCALE + percent) / (2 * percent);
    const int32_t device = (2 * pageLength * FIREFOX_UNITS + unitsPerDevice) / (2 * unitsPerDevice);
    return device * UNIT_SCALE == pageLength * percent ? ScaleRatio{percent, UNIT_SCALE} : ScaleRatio{device, pageLength};
}

// The scales a browser of the window's class draws the game at, one for each of DEVICE_SCALES.
using ScaleList = std::array<DeviceScale, std::size(DEVICE_SCALES)>;
ScaleList ScalesOf(Desktop& desktop, WindowHandle window) {
    ScaleList scales;
    std::copy(std::begin(DEVICE_SCALES), std::end(DEVICE_SCALES), scales.begin());
    const SizedBrowser* browser = SizedBrowserOf(desktop, window);
    if (!browser || std::string(browser->window) != FIREFOX_CLASS) return scales;
    for (DeviceScale& s : scales) {
        s = {FirefoxRatio(s.x.device, GAME_PAGE_WIDTH), FirefoxRatio(s.y.device, GAME_PAGE_HEIGHT)};
    }
    return scales;
}

static_assert(FirefoxRatio(175, 848) == ScaleRatio{1496, 848} && FirefoxRatio(175, 600) == ScaleRatio{1059, 600});
static_assert(FirefoxRatio(125, 848) == ScaleRatio{125, 100} && FirefoxRatio(200, 600) == ScaleRatio{200, 100});

}  // namespace

bool GameScreen::FindGameWindow() {
    gameWindow = 0;
    DiscoveryState& d = discovery_;
    const WindowHandle pinned = d.pinnedWindow;
    if (desktop_.IsWindow(pinned) && desktop_.IsVisible(pinned) && !desktop_.IsMinimised(pinned) &&
        pinned != desktop_.DesktopWindow()) {
        gameWindow = pinned;
        return true;
    }
    std::vector<WindowHandle> candidates;
    ListCandidateWindows(desktop_, candidates);
    const bool anchorKnown = !(anchor.x == 0 && anchor.y == 0);
    for (WindowHandle candidate : candidates) {
        if (candidate == shared_.mainWindow || candidate == desktop_.DesktopWindow() ||
            desktop_.IsOwnWindow(candidate)) {
            continue;
        }
        gameWindow = candidate;
        Rect r;
        // Pin only when the anchor point shows this window, not one lying over it.
        if (anchorKnown && d.pinnedWindow == 0 && desktop_.WindowRect(candidate, r)) {
            const Point at = PageToWindow(d.scale, anchor);
            const WindowHandle under = desktop_.WindowFromPoint({r.left + at.x, r.top + at.y});
            if (TopLevelAncestor(desktop_, under) == candidate) d.pinnedWindow = candidate;
        }
        if (anchorKnown && d.pinnedWindow != candidate) {
            d.pinnedWindow = 0;
            gameWindow = 0;
            return false;
        }
        break;
    }
    return gameWindow != 0;
}

void GameScreen::ForgetGameArea() {
    discovery_.resizedBrowserWindow = 0;
    discovery_.pageSize = {};
    discovery_.homeIconFound = false;
    discovery_.gameAreaFound = false;
    anchor = {0, 0};
}

bool GameScreen::LocateGame() {
    DiscoveryState& d = discovery_;
    if (IsPrimaryButtonDown(desktop_)) return d.gameAreaFound;  // nothing moves while the user drags
    fence_.Break();
    if (!d.zoomResetTickSet) {
        d.zoomResetTick = desktop_.TickCount();
        d.zoomResetTickSet = true;
    }
    if (!FindGameWindow() || !desktop_.WindowRect(gameWindow, d.windowRect)) {
        gameWindow = 0;  // also a window that vanished since it was chosen
        ForgetGameArea();
        return false;
    }
    if (d.windowRect.Width() != d.previousWindowRect.Width() ||
        d.windowRect.Height() != d.previousWindowRect.Height()) {
        d.gameAreaFound = false;
    }
    d.previousWindowRect = d.windowRect;
    if (gameWindow != d.lastGameWindow) {
        chosenLeft_ = -1;  // chosen in another window's game
        d.resizedBrowserWindow = 0;
        d.pageSize = {};
        d.homeIconFound = false;
        d.gameAreaFound = false;
        d.zoomResetPending = true;
        d.zoomResetTick = desktop_.TickCount();
    }
    PrepareBrowser();
    d.lastGameWindow = gameWindow;
    if (GameDoesNotFit()) {
        // Nothing of a game cut off by the window's edges is read or clicked.
        anchor = {0, 0};
        d.gameAreaFound = false;
        return false;
    }

    StepTolerance tolerance(imaging_.state);
    // What the picture shows is as old as the moment its capture began.
    ClickFence::Reading reading{gameWindow, {}, desktop_.TickCount(), desktop_.Title(gameWindow)};
    // At another scale the snapshot holds the last picture in page pixels: the capture goes
    // into the memory of the last one of the window, which FindAtSomeScale hands back.
    if (!d.scale.IsUnit()) std::swap(imaging_.state.windowSnapshot, deviceSnapshot_);
    if (!desktop_.WindowRect(gameWindow, reading.outer) || !TakeWindowSnapshot(desktop_, imaging_.state, gameWindow)) {
        // No picture of the window: nothing can be said to be there; a window closed since
        // it was chosen is no game at all.
        if (!desktop_.IsWindow(gameWindow)) gameWindow = 0;
        anchor = {0, 0};
        d.gameAreaFound = false;
        return false;
    }
    tolerance.Set(45);
    int kind = FindAtSomeScale();
    if (kind != SCREEN_NONE) {
        anchor = d.anchorHit;
    } else if (desktop_.IsWindow(d.resizedBrowserWindow)) {
        anchor = HomePointOnGamePage();
        kind = d.homeIconFound ? SCREEN_HOME_ICON : SCREEN_HOME_REMEMBERED;
    } else {
        anchor = {0, 0};
        d.gameAreaFound = false;
        return false;
    }
    ComputeRegions();
    d.screenKind = kind;
    d.gameAreaFound = true;
    fence_.Seal(reading, imaging_.state.windowSnapshot, d.scale, anchor);
    return true;
}

// The zoom reset and the page sizing; at most one of them per call.
void GameScreen::PrepareBrowser() {
    if (!ResetZoomIfDue()) SizeBrowserPage();
}

bool GameScreen::ResetZoomIfDue() {
    DiscoveryState& d = discovery_;
    if (!d.zoomResetPending || desktop_.ForegroundWindow() != gameWindow ||
        desktop_.TickCount() - d.zoomResetTick < ZOOM_RESET_DELAY_MS || shared_.autoPlay) {
        return false;
    }
    d.zoomResetPending = false;
    const std::string cls = desktop_.ClassName(gameWindow).substr(0, CLASS_BUFFER - 1);
    if (std::any_of(std::begin(BROWSER_CLASSES), std::end(BROWSER_CLASSES),
                    [&](const char* name) { return Found(cls, name); })) {
        SendZoomResetKeys(desktop_);
    }
    return true;
}

// Brings a Chrome or Firefox window's page area to 848 x 600, narrowing a wider page to 843
// first. A window that cannot be sized (maximised, tiled) keeps its page, which is noted.
void GameScreen::SizeBrowserPage() {
    DiscoveryState& d = discovery_;
    if (!d.homeIconFound || gameWindow == 0 || !desktop_.IsWindow(gameWindow)) return;
    const SizedBrowser* browser = SizedBrowserOf(desktop_, gameWindow);
    if (!browser) return;
    // Finding the page may take a picture of the window: during play, once a second is enough.
    const uint32_t now = desktop_.TickCount();
    if (shared_.autoPlay && now - d.pageCheckTick < PAGE_CHECK_DURING_PLAY_MS) return;
    d.pageCheckTick = now;
    const WindowHandle page = FindChildWindowByClass(desktop_, gameWindow, {browser->page}, {}, false);
    if (page == 0) return;
    d.resizedBrowserWindow = gameWindow;
    Rect c, w;
    if (!desktop_.WindowRect(page, c) || !desktop_.WindowRect(gameWindow, w)) return;
    // While auto-play runs the window is left alone, unless a bar that appeared (a find bar,
    // an information bar) has cut the page short of the game.
    const Point game = GamePageInWindow();
    if (shared_.autoPlay) {
        if (c.Height() < game.y && d.pageSize.y >= game.y) {
            desktop_.ResizeWindow(gameWindow, w.Width(), w.Height() + game.y - c.Height());
        }
        return;
    }
    d.pageSize = {c.Width(), c.Height()};
    const int32_t cx = (w.Width() - c.Width()) + game.x;
    const int32_t cy = (w.Height() - c.Height()) + game.y;
    if (c.Height() != game.y) {
        desktop_.ResizeWindow(gameWindow, cx - PAGE_NARROWING, cy);
    } else if (c.Width() > game.x) {
        desktop_.ResizeWindow(gameWindow, cx - PAGE_NARROWING, w.Height());
    } else if (c.Width() < game.x) {
        desktop_.ResizeWindow(gameWindow, cx, w.Height());
    }
}

// The game's page size in window pixels at the scale in use.
Point GameScreen::GamePageInWindow() const {
    const DeviceScale& s = discovery_.scale.device;
    return {s.x.DeviceLength(GAME_PAGE_WIDTH), s.y.DeviceLength(GAME_PAGE_HEIGHT)};
}

bool GameScreen::GameDoesNotFit() const {
    const DiscoveryState& d = discovery_;
    if (gameWindow == 0 || d.resizedBrowserWindow != gameWindow || d.pageSize.x == 0) return false;
    const Point game = GamePageInWindow();
    return d.pageSize.x < game.x - PAGE_NARROWING || d.pageSize.y < game.y;
}

// Where the home icon would sit on a page of the game's width. The site keeps the icon at a
// fixed distance from the page's right edge while the game stays at the page's left, so on a
// wider page that could not be sized the regions of the pages between games are found from
// this point, not from the icon itself.
Point GameScreen::HomePointOnGamePage() const {
    const DiscoveryState& d = discovery_;
    Point p = d.homeIconPoint;
    const int32_t gameWidth = GamePageInWindow().x;
    if (d.pageSize.x > gameWidth) p.x -= (d.pageSize.x - gameWidth) * d.scale.device.x.page / d.scale.device.x.device;
    return p;
}

// Six calls cover the window: four quarters, then a vertical and a horizontal band through
// the centre; once located, only the 50 x 50 pixels around the last hit.
Rect GameScreen::SearchArea(int32_t w, int32_t h) {
    DiscoveryState& d = discovery_;
    if (++d.searchSector >= LOCAL_SECTOR) {
        d.searchSector = 1;
        ++d.searchCycle;
    }
    if (d.gameAreaFound && d.screenKind != SCREEN_HOME_ICON && d.screenKind != SCREEN_HOME_REMEMBERED) {
        d.searchSector = LOCAL_SECTOR;
        const Point a = d.anchorHit;
        return {a.x - LOCAL_REACH, a.y - LOCAL_REACH, a.x + LOCAL_REACH, a.y + LOCAL_REACH};
    }
    const int32_t w2 = w / 2, h2 = h / 2;
    switch (d.searchSector) {
        case 1: return {0, 0, w2, h2};
        case 2: return {w2, 0, w, h2};
        case 3: return {0, h2, w2, h};
        case 4: return {w2, h2, w, h};
        case 5: return {w2 - BAND_HALF, 0, w2 + BAND_HALF, h};
        default: return {0, h2 - BAND_HALF, w, h2 + BAND_HALF};
    }
}

// Searches the snapshot at the scale kept with the game and, while the game is not located,
// at the other scales too, until the home icon or an anchor shows. The snapshot is left in
// page pixels at the scale that showed one, at the kept scale when none did. The kind of
// the anchor found, or SCREEN_NONE.
int GameScreen::FindAtSomeScale() {
    DiscoveryState& d = discovery_;
    const bool local = d.gameAreaFound && d.screenKind != SCREEN_HOME_ICON && d.screenKind != SCREEN_HOME_REMEMBERED;
    Bitmap& snapshot = imaging_.state.windowSnapshot;
    const PageScale kept = d.scale;
    if (!kept.IsUnit()) {
        std::swap(deviceSnapshot_, snapshot);
        ResampleWindow(deviceSnapshot_, kept, snapshot);
    }
    const Rect area = SearchArea(PageLength(kept, d.windowRect.Width(), false), PageLength(kept, d.windowRect.Height(), true));
    FindHomeIcon();
    int kind = FindAnchor(area);
    if (kind != SCREEN_NONE || local) return kind;
    // Where a scale's page pixels lie is not certain: a browser may draw the game by one grid
    // and the home icon by the other (a canvas and a picture), and a tab's page may start a
    // part of a device row above the line that closes the toolbar, hidden under it. At the
    // kept scale every such grid is searched, for the anchors, and for the icon when the kept
    // grid does not show it; at the others one start a cycle of the sectors (the cost of a
    // call stays that of one grid a scale).
    const Point origin = PageOrigin();
    const Point starts[] = {origin, {origin.x, origin.y - 1}};
    const bool partialRow = origin.y > 0;
    const ScaleList scales = ScalesOf(desktop_, gameWindow);
    const auto at = std::find(scales.begin(), scales.end(), kept.device);
    // The kept scale's own slot is free: the search at the other scales passes it by.
    Bitmap& keptPicture = scaledSnapshots_[at == scales.end() ? 0 : size_t(at - scales.begin())];
    for (const Point start : starts) {
        if (!(start == origin) && !partialRow) break;
        PageScale grids[2] = {ScaleWithPageAt(kept.device, start)};
        const int count = CornerSampledGrid(grids[0], grids[1]) ? 2 : 1;
        for (int g = 0; g < count; ++g) {
            if (grids[g] == kept) continue;
            kind = FindAtScale(grids[g], kept, area, !d.homeIconFound, keptPicture);
            if (kind != SCREEN_NONE || d.homeIconFound) return kind;
        }
    }
    if (d.homeIconFound) return SCREEN_NONE;
    // A page at another scale: the window's picture in page pixels at each scale in turn, in
    // pictures kept from call to call. Most scales show nothing, so only the areas searched are
    // resampled (the rest once something shows), and the home icon's band, the same on every
    // call, is searched at them once in the six calls that cover the window.
    const bool homeBand = d.searchSector == 1;
    const Point start = partialRow ? starts[d.searchCycle % 2] : origin;
    for (size_t i = 0; i < scales.size(); ++i) {
        if (scales[i] == kept.device) continue;
        kind = FindAtScale(ScaleWithPageAt(scales[i], start), kept, area, homeBand, scaledSnapshots_[i]);
        if (kind != SCREEN_NONE || d.homeIconFound) return kind;
    }
    return SCREEN_NONE;
}

// Searches the snapshot resampled at scale for an anchor (and the home icon in its band, with
// homeBand), picture keeping the resampled pixels from call to call. On a find the scale is
// kept and the snapshot is the whole window at it; otherwise both are left as they were.
int GameScreen::FindAtScale(const PageScale& scale, const PageScale& kept, const Rect& area, bool homeBand, Bitmap& picture) {
    DiscoveryState& d = discovery_;
    Bitmap& snapshot = imaging_.state.windowSnapshot;
    d.scale = scale;
    const Rect scaledArea = WindowToPage(scale, PageToWindow(kept, area));
    const Bitmap& device = kept.IsUnit() ? snapshot : deviceSnapshot_;
    if (scale.IsUnit()) picture = device;
    else if (homeBand) ResampleWindowAreas(device, scale, {HomeIconBand(), scaledArea}, picture);
    else ResampleWindowAreas(device, scale, {scaledArea}, picture);
    std::swap(snapshot, picture);
    if (homeBand) FindHomeIcon();
    const int kind = FindAnchor(scaledArea);
    if (kind != SCREEN_NONE || (homeBand && d.homeIconFound)) {
        // The window's own pixels are in picture now when they were the snapshot.
        if (!scale.IsUnit()) ResampleWindow(kept.IsUnit() ? picture : deviceSnapshot_, scale, snapshot);
        return kind;
    }
    std::swap(snapshot, picture);
    d.scale = kept;
    return SCREEN_NONE;
}

// The band at the window's right the home icon is looked for in, at the scale in use.
Rect GameScreen::HomeIconBand() const {
    const int32_t w = PageLength(discovery_.scale, discovery_.windowRect.Width(), false);
    return {w - HOME_ICON_BAND_WIDTH, HOME_ICON_BAND_TOP, w, HOME_ICON_BAND_BOTTOM};
}

void GameScreen::FindHomeIcon() {
    DiscoveryState& d = discovery_;
    d.homeIconFound = FindTemplateApprox(imaging_, gameWindow, HOME_ICON, d.homeIconPoint, HomeIconBand(), 15);
}

// Where the page starts in the game window: in a tabbed window the browser's own rows come
// first, and the page's pixel grid starts below them.
Point GameScreen::PageOrigin() {
    const SizedBrowser* browser = SizedBrowserOf(desktop_, gameWindow);
    const WindowHandle page = browser ? FindChildWindowByClass(desktop_, gameWindow, {browser->page}, {}, false) : 0;
    Rect c, w;
    if (page == 0 || !desktop_.WindowRect(page, c) || !desktop_.WindowRect(gameWindow, w)) return {};
    return {c.left - w.left, c.top - w.top};
}

// The kind of screen whose anchor shows in area (anchorHit then holds its centre), or 0.
int GameScreen::FindAnchor(const Rect& area) {
    DiscoveryState& d = discovery_;
    StepTolerance tolerance(imaging_.state, 15);
    if (FindTemplate(imaging_, gameWindow, MENU_ANCHOR, d.anchorHit, area)) return SCREEN_MENU;
    tolerance.Set(45);
    // The board's anchor is only looked for in the bottom-right quarter or around the last hit.
    if ((d.searchSector == 4 || d.searchSector == LOCAL_SECTOR) &&
        FindTemplateApproxSettled(imaging_, gameWindow, BOARD_ANCHOR, d.anchorHit, area, 10)) {
        return SCREEN_BOARD;
    }
    tolerance.Set(35);
    if (FindTemplate(imaging_, gameWindow, END_ANCHOR, d.anchorHit, area) ||
        FindTemplate(imaging_, gameWindow, END_ANCHOR_OTHER, d.anchorHit, area)) {
        return SCREEN_END;
    }
    return SCREEN_NONE;
}

void GameScreen::ComputeRegions() {
    regions = {};
    for (const AnchorRegion& r : ANCHOR_REGIONS) regions[size_t(r.region)] = FromAnchor(anchor, r.offset);
}

}  // namespace pz
