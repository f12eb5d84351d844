#pragma once
// Teaching the program a game's look from the user's screenshots: find the page in each,
// tell which screen it shows from where its elements stand, cut every template picture at
// its place in the layout, build the letter tables from the letters the user typed for each
// board, and read every screenshot again with the new look before it is handed back.
#include <optional>
#include <string>
#include <vector>

#include "look/look.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace pz {

struct CalibrationShot {
    std::string name;  // as the user knows it: the file name
    Bitmap picture;
    // For a board: the 56 tiles row by row ('q' for Qu, '*' for the star) and the buzz word
    // (empty in a bonus round).
    bool board = false;
    std::string letters;
    std::string buzz;
};

struct CalibrationInput {
    std::vector<CalibrationShot> shots;
    // The page's top-left corner in every screenshot, when it cannot be found.
    std::optional<Point> corner;
    std::string name = "taught";
};

// What became of one screenshot.
struct ShotOutcome {
    std::string name;
    std::string screen;  // "board", "bonus", "menu2" ... or "" when not used
    Point page{-1, -1};  // the page's top-left corner in the screenshot
    std::string note;    // why it was not used, or what its second reading found wrong
};

// One letter picture that does not fit with another: typed as two letters, or two pictures
// of one letter that differ by more than noise. The user says which to keep.
struct LetterConflict {
    std::string first;   // "board.png cell 12 'o'"
    std::string second;
    std::string text;
};

struct Calibration {
    Look look;
    std::vector<ShotOutcome> shots;
    std::vector<std::string> refusals;   // typed letters that do not fit, with their position
    std::vector<LetterConflict> conflicts;
    std::vector<uint16_t> pictures;      // ids cut from the screenshots
    std::vector<uint16_t> unseenPictures;  // ids left to the shipped look
    std::string unseenTiles;             // letters no board showed ('q' is Qu)
    std::string unseenBuzz;
    std::vector<std::string> misreadings;  // the second reading's failures
    // Refusals, conflicts and misreadings: nothing may be saved.
    bool Failed() const { return !refusals.empty() || !conflicts.empty() || !misreadings.empty(); }
    bool Partial() const { return !unseenTiles.empty() || !unseenBuzz.empty(); }
};

// The screens a page can show and where the layout puts what tells them apart.
std::string ScreenOfPage(const Bitmap& picture, Point corner);
// The page's top-left corner: where a known screen stands; (-1, -1) when nowhere.
Point FindPage(const Bitmap& picture);

Calibration Calibrate(const CalibrationInput& input);

}  // namespace pz
