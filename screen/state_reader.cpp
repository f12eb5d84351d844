// The game-state reader: one '.' or 'X' per screen element the current screen can show, and
// the pictures of the elements and of the board that the board display draws.
#include "imaging/capture.h"
#include "imaging/colour_analysis.h"
#include "imaging/template_match.h"
#include "input/mouse_input.h"
#include "screen/game_screen.h"
#include "screen/match_tolerance.h"

namespace pz {

namespace {

// Game-state positions.
constexpr int END_BUTTON = 0;
constexpr int CONTINUE = 1;
constexpr int PLAY_BUTTON = 2;
constexpr int SKIP_BONUS = 3;
constexpr int RETURN_TO_GAME = 4;
constexpr int GO_BUTTON = 5;
constexpr int START_BUTTON = 6;
constexpr int END_PANEL = 11;
constexpr int BONUS_PLANK = 15;
constexpr int END_PANEL_BUTTON = 16;  // the region of the second test of position 11

constexpr int32_t BUTTON_TOLERANCE = 45;
constexpr int32_t LETTERING_TOLERANCE = 55;
constexpr int32_t LETTERING_MISMATCH = 20;

constexpr ColorRef PANEL_TEXT = 0x212121;
constexpr ColorRef BLACK = 0x000000;
constexpr ColorRef PANEL_ORANGE = 0x0096FF;

Rect Around(Point p, int32_t left, int32_t right) { return {p.x - left, p.y - 15, p.x + right, p.y + 15}; }

}  // namespace

std::string GameScreen::ReadGameState() {
    if (!LocateGame()) return BlankGameState;
    if (IsPrimaryButtonDown(desktop_)) return lastGameState_;
    std::string state = BlankGameState;
    shared_.bonusRound = false;
    shared_.waitingForLetters = false;
    const int kind = ScreenKind();
    if (kind == SCREEN_BOARD) {
        state[BONUS_PLANK] = ButtonShows(BONUS_PLANK, BUTTON_TOLERANCE, {230});
        shared_.bonusRound = state[BONUS_PLANK] == 'X';
        if (settings_.skipbonusround && shared_.bonusRound) {
            state[SKIP_BONUS] = ButtonShows(SKIP_BONUS, BUTTON_TOLERANCE, {231, 232});
        }
        CaptureBoardImage();  // the board reader compares it with an earlier one
        UpdateBoard();
    } else {
        ClearBoard();
    }
    if (kind == SCREEN_END) {
        state[END_BUTTON] = ButtonShows(END_BUTTON, BUTTON_TOLERANCE, {171, 174});
        state[END_PANEL] = EndPanelShows();
        if (state[END_PANEL] == '.') {
            regions[END_PANEL] = regions[END_PANEL_BUTTON];
            state[END_PANEL] = ButtonShows(END_PANEL, BUTTON_TOLERANCE, {215, 222});
        }
    }
    if (kind == SCREEN_HOME_REMEMBERED) {
        state[CONTINUE] = ContinueShows();
        state[RETURN_TO_GAME] = ReturnToGameShows();
    }
    if (kind == SCREEN_MENU) {
        state[START_BUTTON] = ButtonShows(START_BUTTON, BUTTON_TOLERANCE, {226, 227});
        state[GO_BUTTON] = ButtonShows(GO_BUTTON, BUTTON_TOLERANCE, {228, 229});
        state[PLAY_BUTTON] = ButtonShows(PLAY_BUTTON, BUTTON_TOLERANCE, {233, 234});
    }
    lastGameState_ = state;
    CacheRegionImages(lastGameState_);
    return lastGameState_;
}

char GameScreen::ButtonShows(int region, int32_t tolerance, std::initializer_list<uint16_t> ids) {
    StepTolerance step(imaging_.state, tolerance);
    Point at;
    for (uint16_t id : ids) {
        if (FindTemplate(imaging_, gameWindow, id, at, regions[size_t(region)])) return 'X';
    }
    return '.';
}

// The CONTINUE lettering; its region narrows to the button around the text found.
char GameScreen::ContinueShows() {
    StepTolerance step(imaging_.state, LETTERING_TOLERANCE);
    Rect& region = regions[CONTINUE];
    Point p;
    for (uint16_t id : {987, 986}) {
        if (FindTemplateApprox(imaging_, gameWindow, id, p, region, LETTERING_MISMATCH)) {
            pictures_.regionImages[CONTINUE].Release();
            region = Around(p, 70, 70);
            return 'X';
        }
    }
    return '.';
}

// CONTINUE GAME or BACK TO GAME; the region narrows to the button around the text found.
char GameScreen::ReturnToGameShows() {
    StepTolerance step(imaging_.state, LETTERING_TOLERANCE);
    Rect& region = regions[RETURN_TO_GAME];
    Point p;
    bool found = false;
    if (FindTemplateApprox(imaging_, gameWindow, 991, p, region, LETTERING_MISMATCH) ||
        FindTemplateApprox(imaging_, gameWindow, 992, p, region, LETTERING_MISMATCH)) {
        region = Around(p, 90, 50);
        found = true;
    } else if (FindTemplateApprox(imaging_, gameWindow, 989, p, region, LETTERING_MISMATCH) ||
               FindTemplateApprox(imaging_, gameWindow, 990, p, region, LETTERING_MISMATCH)) {
        region = Around(p, 70, 70);
        found = true;
    }
    if (!found) return '.';
    pictures_.regionImages[RETURN_TO_GAME].Release();
    return 'X';
}

// The panel's light corner, or its yellow bar with dark text beside it and orange above or
// below; on the bar, region 11 becomes the text beside it.
char GameScreen::EndPanelShows() {
    StepTolerance step(imaging_.state, BUTTON_TOLERANCE);
    Rect& region = regions[END_PANEL];
    Point p;
    if (FindTemplate(imaging_, gameWindow, 190, p, region)) return 'X';
    const int32_t x = anchor.x, y = anchor.y;
    region = {x - 82, y - 66, x + 216, y + 86};
    step.Set(35);
    if (!FindTemplate(imaging_, gameWindow, 998, p, region) &&
        !FindTemplate(imaging_, gameWindow, 997, p, region) &&
        !FindTemplate(imaging_, gameWindow, 996, p, region)) {
        return '.';
    }
    const Rect text{p.x + 35, p.y - 8, p.x + 140, p.y + 10};
    if (CountColourPixels(imaging_, gameWindow, PANEL_TEXT, text, 5) < 50 &&
        CountColourPixels(imaging_, gameWindow, BLACK, text, 5) < 50) {
        return '.';
    }
    if (CountColourPixels(imaging_, gameWindow, PANEL_ORANGE, {p.x + 20, p.y + 12, p.x + 30, p.y + 28}, 35) < 10 &&
        CountColourPixels(imaging_, gameWindow, PANEL_ORANGE, {p.x + 20, p.y - 23, p.x + 30, p.y - 7}, 35) < 10) {
        return '.';
    }
    if (CountColourPixels(imaging_, gameWindow, PANEL_TEXT, {p.x + 30, p.y - 10, p.x + 75, p.y + 15}, 40) <= 175) {
        return '.';
    }
    region = {p.x + 30, p.y - 12, p.x + 152, p.y + 15};
    return 'X';
}

void GameScreen::CacheRegionImages(const std::string& state) {
    for (size_t i = 0; i < state.size() && i < GAME_REGIONS; ++i) {
        CTransBmp& image = pictures_.regionImages[i];
        if (state[i] != 'X' || !image.IsNull()) continue;
        Bitmap picture;
        CaptureArea(imaging_, gameWindow, regions[i], picture);
        image.Attach(std::move(picture));
    }
}

void GameScreen::CaptureBoardImage() {
    const int32_t x = anchor.x, y = anchor.y;
    pictures_.boardImageRect = {x - 324, y - 492, x + 44, y - 91};
    Bitmap picture;
    CaptureArea(imaging_, gameWindow, pictures_.boardImageRect, picture);
    pictures_.boardImage.Attach(std::move(picture));
}

}  // namespace pz
