// Calibration on the shipped look's own screenshots: every picture it cuts must equal the
// one the template cutter cut from the same screens, and what the user typed wrong is
// refused with its position.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calibrate/calibration.h"
#include "calibrate/picture_reader.h"
#include "game/template_cuts.h"
#include "imaging/capture.h"
#include "imaging/png_io.h"
#include "imaging/resources.h"
#include "screen/game_screen.h"
#include "tests/screen/game_world.h"

namespace pz {
namespace {

// The board of tests/screen/shots/board.png and bonus.png (seed 7).
const std::string BOARD = "evutnrisuiadtinotovigaaaosdefslcklfmeanreepnrrwuconaafoa";

CalibrationShot Shot(const std::string& name) { return {name + ".png", test::Shot(name), false, {}, {}}; }
CalibrationShot Board(const std::string& name, std::string letters, std::string buzz) {
    return {name + ".png", test::Shot(name), true, std::move(letters), std::move(buzz)};
}

bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(Calibration, EveryScreenOfTheShippedLookCutsItsOwnPicturesAndReadsBack) {
    CalibrationInput input;
    for (const char* name : {"menu2", "menu5", "menu6", "end1", "end2", "end3", "inter", "inter_back"})
        input.shots.push_back(Shot(name));
    input.shots.push_back(Board("board", BOARD, "hive"));
    input.shots.push_back(Board("bonus", BOARD, ""));
    const Calibration c = Calibrate(input);
    EXPECT_FALSE(c.Failed()) << (c.misreadings.empty() ? "" : c.misreadings[0]);
    const char* screens[] = {"menu2", "menu5", "menu6", "end1", "end2", "end3", "inter", "inter_back", "board", "bonus"};
    for (size_t i = 0; i < c.shots.size(); ++i) {
        EXPECT_EQ(c.shots[i].screen, screens[i]) << c.shots[i].name;
        EXPECT_EQ(c.shots[i].page, (Point{0, 0})) << c.shots[i].name;
    }
    // Lit buttons are never seen: they are the button as drawn.
    for (const TemplateCut& cut : TEMPLATE_CUTS) {
        if (cut.unlit == 0) {
            EXPECT_EQ(c.look.Picture(cut.id), LoadResourceBitmap(cut.id)) << cut.id;
        }
    }
    EXPECT_TRUE(c.unseenPictures.empty());
    EXPECT_EQ(c.look.colours.tileText, ColorRef(0x033C5F));
    EXPECT_EQ(c.look.colours.buzzText, ColorRef(0x033C5F));
    EXPECT_EQ(c.look.tileTolerance, 15);
    // One board shows few of the letters: the rest are said, and read as unknown.
    EXPECT_EQ(c.unseenTiles, "bhjqxyz*");
    EXPECT_EQ(c.unseenBuzz, "abcdfgjklmnoprstuwxyz");
}

TEST(Calibration, FindsThePageInAWholeScreenAndTakesAGivenCorner) {
    const Bitmap& menu = test::Shot("menu2");
    Bitmap screen(1000, 700);
    for (int32_t y = 0; y < menu.Height(); ++y)
        for (int32_t x = 0; x < menu.Width(); ++x) screen.SetPixel(37 + x, 21 + y, menu.Pixel(x, y));
    EXPECT_EQ(FindPage(screen), (Point{37, 21}));
    CalibrationInput input;
    input.shots.push_back({"screen.png", screen, false, {}, {}});
    input.corner = Point{37, 21};
    const Calibration c = Calibrate(input);
    EXPECT_EQ(c.shots[0].screen, "menu2");
    EXPECT_EQ(c.look.Picture(MENU_ANCHOR), LoadResourceBitmap(MENU_ANCHOR));
    EXPECT_EQ(FindPage(Bitmap(900, 650)), (Point{-1, -1}));
}

TEST(Calibration, ScreenshotsOfNoKnownScreenAreSaidAndNotUsed) {
    CalibrationInput input;
    input.shots.push_back({"blank.png", Bitmap(848, 600), false, {}, {}});
    input.shots.push_back(Shot("board"));  // a board without its letters
    input.shots.push_back({"menu.png", test::Shot("menu2"), true, BOARD, "hive"});  // letters for no board
    const Calibration c = Calibrate(input);
    EXPECT_EQ(c.shots[0].screen, "");
    EXPECT_NE(c.shots[0].note.find("no screen"), std::string::npos);
    EXPECT_EQ(c.shots[1].screen, "");
    EXPECT_NE(c.shots[1].note.find("type its letters"), std::string::npos);
    EXPECT_EQ(c.shots[2].screen, "");
    EXPECT_NE(c.shots[2].note.find("menu2"), std::string::npos);
    EXPECT_TRUE(c.pictures.empty());
}

TEST(Calibration, TypedLettersThatDoNotFitAreRefusedWithTheirPosition) {
    std::string digit = BOARD;
    digit[4] = '3';
    const struct {
        std::string letters, buzz, said;
    } cases[] = {
        {BOARD.substr(1), "hive", "55 letters typed"},
        {BOARD + "e", "hive", "57 letters typed"},
        {digit, "hive", "letter 5 is '3'"},
        {BOARD, "hi1e", "buzz word letter 3 is '1'"},
        {BOARD, "hiv", "shows 4 letters, 3 typed"},
    };
    for (const auto& k : cases) {
        CalibrationInput input;
        input.shots.push_back(Board("board", k.letters, k.buzz));
        const Calibration c = Calibrate(input);
        EXPECT_TRUE(c.Failed()) << k.said;
        EXPECT_TRUE(Mentions(c.refusals, k.said)) << k.said << (c.refusals.empty() ? "" : ": " + c.refusals[0]);
    }
}

TEST(Calibration, OnePictureTypedAsTwoLettersIsAConflict) {
    std::string other = BOARD;
    other[0] = 'x';  // cell 1 shows an 'e'
    CalibrationInput input;
    input.shots.push_back(Board("board", BOARD, "hive"));
    input.shots.push_back(Board("bonus", other, ""));
    const Calibration c = Calibrate(input);
    ASSERT_EQ(c.conflicts.size(), 1u);
    EXPECT_NE(c.conflicts[0].second.find("bonus.png cell 1 'x'"), std::string::npos) << c.conflicts[0].second;
    EXPECT_TRUE(c.Failed());
}

// The practice game's second look draws its board anchor in flat colours, which the
// approximate search also fits a pixel to the left: the tiles still took their clicks, but the
// word button's left column did not, and a word stayed half entered.
TEST(Calibration, ASecondLookReadsBackWithItsAnchorsWhereTheLayoutPutsThem) {
    const std::string shots = std::string(PZ_SOURCE_DIR) + "/tests/calibrate/shots/";
    CalibrationInput input;
    for (const char* name : {"menu2", "end1", "end2", "end3", "inter"})
        input.shots.push_back({name, ReadPng(shots + name + ".png"), false, {}, {}});
    input.shots.push_back({"board100", ReadPng(shots + "board100.png"), true,
                           "otbscetitlaainketiiusgalciagezxdnncatnbthmeuoynldyuwiaed", "abcdefghijklm"});
    input.shots.push_back({"bonus114", ReadPng(shots + "bonus114.png"), true,
                           "tpmttmklatktsetngoeawdjxreskmaoactadoelireosgeihqtdepheo", ""});
    const Calibration c = Calibrate(input);
    EXPECT_TRUE(c.misreadings.empty()) << c.misreadings[0];
    EXPECT_EQ(ReadPicture(ReadPng(shots + "board102.png"), c.look).anchor, (Point{560, 560}));
}

}  // namespace
}  // namespace pz
