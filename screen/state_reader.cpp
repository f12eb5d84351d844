// The game-state reader: one '.' or 'X' per screen element the current screen can show, and
// the pictures of the elements and of the board that the board display draws.
#include <algorithm>
#include <iterator>
#include <span>

#include "game/game_layout.h"
#include "imaging/capture.h"
#include "imaging/colour_analysis.h"
#include "imaging/template_match.h"
#include "input/mouse_input.h"
#include "look/look.h"
#include "screen/game_screen.h"
#include "screen/match_tolerance.h"

namespace pz {

namespace {

constexpr int32_t BUTTON_TOLERANCE = 45;
constexpr int32_t LETTERING_TOLERANCE = 55;
constexpr int32_t LETTERING_MISMATCH = 20;

constexpr ColorRef BLACK = 0x000000;

Rect Around(Point p, ButtonAround button) {
    return {p.x - button.left, p.y - BUTTON_HALF_HEIGHT, p.x + button.right, p.y + BUTTON_HALF_HEIGHT};
}

}  // namespace

std::string GameScreen::ReadGameState() {
    if (!LocateGame()) return BlankGameState;
    if (IsPrimaryButtonDown(desktop_)) return lastGameState_;
    std::string state = BlankGameState;
    shared_.bonusRound = false;
    shared_.waitingForLetters = false;
    const int kind = CurrentScreenKind();
    if (kind == SCREEN_BOARD) {
        state[BONUS_PLANK] = ButtonShows(BONUS_PLANK, BUTTON_TOLERANCE, {&BONUS_PLANK_PICTURE, 1});
        shared_.bonusRound = state[BONUS_PLANK] == 'X';
        if (settings_.skipbonusround && shared_.bonusRound) {
            state[SKIP_BUTTON] = ButtonShows(SKIP_BUTTON, BUTTON_TOLERANCE, SKIP_BUTTON_PICTURES);
        }
        CaptureBoardImage();  // the board reader compares it with an earlier one
        UpdateBoard();
    } else {
        ClearBoard();
    }
    if (kind == SCREEN_END) {
        state[AGAIN_BUTTON] = ButtonShows(AGAIN_BUTTON, BUTTON_TOLERANCE, AGAIN_BUTTON_PICTURES);
        state[END_PANEL] = EndPanelShows();
        if (state[END_PANEL] == '.') {
            // A click on the panel then goes to its button.
            regions[END_PANEL] = regions[END_NEXT_REGION];
            state[END_PANEL] = ButtonShows(END_PANEL, BUTTON_TOLERANCE, END_NEXT_BUTTON_PICTURES);
        }
    }
    if (kind == SCREEN_HOME_REMEMBERED) {
        state[CONTINUE_BUTTON] = ContinueShows();
        state[RETURN_BUTTON] = ReturnToGameShows();
    }
    if (kind == SCREEN_MENU) {
        state[START_BUTTON] = ButtonShows(START_BUTTON, BUTTON_TOLERANCE, START_BUTTON_PICTURES);
        state[GO_BUTTON] = ButtonShows(GO_BUTTON, BUTTON_TOLERANCE, GO_BUTTON_PICTURES);
        state[PLAY_BUTTON] = ButtonShows(PLAY_BUTTON, BUTTON_TOLERANCE, PLAY_BUTTON_PICTURES);
    }
    lastGameState_ = state;
    CacheRegionImages(lastGameState_);
    return lastGameState_;
}

char GameScreen::ButtonShows(int region, int32_t tolerance, std::span<const uint16_t> ids) {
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
    Rect& region = regions[CONTINUE_BUTTON];
    Point p;
    for (uint16_t id : CONTINUE_LETTERING) {
        if (FindTemplateApprox(imaging_, gameWindow, id, p, region, LETTERING_MISMATCH)) {
            pictures_.regionImages[CONTINUE_BUTTON].Release();
            region = Around(p, CONTINUE_BUTTON_AROUND);
            return 'X';
        }
    }
    return '.';
}

// CONTINUE GAME or BACK TO GAME; the region narrows to the button around the text found.
char GameScreen::ReturnToGameShows() {
    StepTolerance step(imaging_.state, LETTERING_TOLERANCE);
    Rect& region = regions[RETURN_BUTTON];
    Point p;
    auto found = [&](std::span<const uint16_t> ids) {
        for (uint16_t id : ids) {
            if (FindTemplateApprox(imaging_, gameWindow, id, p, region, LETTERING_MISMATCH)) return true;
        }
        return false;
    };
    if (found(CONTINUE_GAME_LETTERING)) {
        region = Around(p, CONTINUE_GAME_BUTTON_AROUND);
    } else if (found(BACK_TO_GAME_LETTERING)) {
        region = Around(p, CONTINUE_BUTTON_AROUND);
    } else {
        return '.';
    }
    pictures_.regionImages[RETURN_BUTTON].Release();
    return 'X';
}

// The panel's light corner, or its yellow bar with dark text beside it and orange above or
// below; on the bar, the panel's region becomes the text beside it.
char GameScreen::EndPanelShows() {
    StepTolerance step(imaging_.state, BUTTON_TOLERANCE);
    Rect& region = regions[END_PANEL];
    Point p;
    if (FindTemplate(imaging_, gameWindow, END_PANEL_CORNER, p, region)) return 'X';
    region = FromAnchor(anchor, END_BAR_SEARCH);
    step.Set(35);
    if (std::none_of(std::begin(END_BAR_ENDS), std::end(END_BAR_ENDS),
                     [&](uint16_t id) { return FindTemplate(imaging_, gameWindow, id, p, region); })) {
        return '.';
    }
    const Rect text = FromAnchor(p, END_BAR_TEXT);
    const ColorRef panelText = look_.colours.panelText, panelBand = look_.colours.panelBand;
    if (CountColourPixels(imaging_, gameWindow, panelText, text, 5) < 50 &&
        CountColourPixels(imaging_, gameWindow, BLACK, text, 5) < 50) {
        return '.';
    }
    if (CountColourPixels(imaging_, gameWindow, panelBand, FromAnchor(p, END_BAR_ORANGE_BELOW), 35) < 10 &&
        CountColourPixels(imaging_, gameWindow, panelBand, FromAnchor(p, END_BAR_ORANGE_ABOVE), 35) < 10) {
        return '.';
    }
    if (CountColourPixels(imaging_, gameWindow, panelText, FromAnchor(p, END_BAR_LABEL), 40) <= 175) {
        return '.';
    }
    region = FromAnchor(p, END_BAR_CLICK);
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
    pictures_.boardImageRect = FromAnchor(anchor, BOARD_PICTURE);
    // Into the earlier board picture's memory: a new one on every reading is an allocation
    // large enough to go back to the system each time on some heaps.
    Bitmap picture = pictures_.boardImage.Detach();
    CaptureArea(imaging_, gameWindow, pictures_.boardImageRect, picture);
    pictures_.boardImage.Attach(std::move(picture));
}

}  // namespace pz
