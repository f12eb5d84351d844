// A look folder: what it holds comes back as saved; what it lacks or holds broken comes from
// the shipped look and is said; nothing in a folder is written over unasked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/game_layout.h"
#include "imaging/png_io.h"
#include "imaging/resources.h"
#include "look/look.h"
#include "recog/glyph_templates.h"
#include "tests/support/temp_dir.h"

namespace pz {
namespace {

Look Taught() {
    Look look;
    look.name = "sea glass";
    look.colours.tileText = Rgb(28, 36, 104);
    look.tileTolerance = 25;
    look.buzzTolerance = 100;
    Bitmap anchor(19, 19);
    anchor.SetPixel(3, 4, 0x123456);
    look.SetPicture(BOARD_ANCHOR, anchor);
    look.SetLetters(TILE_LETTERS, {{'a', {1, 2, 1, 0, 4, 0, -1}}, {'q', {2, 3, 0, -1}}});
    return look;
}

bool Mentions(const std::vector<std::string>& notes, const std::string& part) {
    return std::any_of(notes.begin(), notes.end(), [&](const std::string& n) { return n.find(part) != std::string::npos; });
}

TEST(Look, ComesBackAsSavedAndLacksOnlyWhatWasNeverCut) {
    test::TempDir dir;
    const Look saved = Taught();
    std::string error;
    ASSERT_TRUE(saved.Save(dir.File("sea"), false, error)) << error;
    const Look loaded = Look::Load(dir.File("sea"));
    EXPECT_EQ(loaded.name, "sea glass");
    EXPECT_FALSE(loaded.Shipped());
    EXPECT_EQ(loaded.colours, saved.colours);
    EXPECT_EQ(loaded.tileTolerance, 25);
    EXPECT_EQ(loaded.buzzTolerance, 100);
    EXPECT_EQ(loaded.Picture(BOARD_ANCHOR), saved.Picture(BOARD_ANCHOR));
    EXPECT_TRUE(std::equal(loaded.Letters().begin(), loaded.Letters().end(), saved.Letters().begin(), saved.Letters().end()));
    // The pictures never cut are the shipped ones, named once.
    EXPECT_EQ(loaded.Picture(MENU_ANCHOR), LoadResourceBitmap(MENU_ANCHOR));
    ASSERT_EQ(loaded.Notes().size(), 1u);
    EXPECT_NE(loaded.Notes()[0].find("225"), std::string::npos);
    EXPECT_NE(loaded.Notes()[0].find("shipped"), std::string::npos);
}

TEST(Look, BrokenPartsComeFromTheShippedLookAndAreSaid) {
    const struct {
        const char* file;
        std::string bytes;
        const char* said;
    } cases[] = {
        {"157.png", "not a picture", "157 unreadable"},
        {"tiles.txt", "a 1 2 x\n", "tiles.txt: not a letter table"},
        {"tiles.txt", "", "tiles.txt: not a letter table"},
        {"tiles.txt", std::string(5 << 20, '1'), "tiles.txt"},
        {"look.ini", "[LOOK]\ntile_text=navy\n", "no colour tile_text"},
        {"look.ini", "[LOOK]\ntile_tolerance=wide\nbuzz_tolerance=300\n", "no tile_tolerance, buzz_tolerance from 1 to 255"},
        {"look.ini", std::string(100 << 10, '['), "look.ini"},
    };
    for (const auto& k : cases) {
        test::TempDir dir;
        std::string error;
        ASSERT_TRUE(Taught().Save(dir.Path(), true, error)) << error;
        dir.Write(k.file, k.bytes);
        const Look look = Look::Load(dir.Path());
        EXPECT_TRUE(Mentions(look.Notes(), k.said)) << k.file << ": " << k.said;
        if (std::string(k.file) == "157.png") {
            EXPECT_EQ(look.Picture(BOARD_ANCHOR), LoadResourceBitmap(BOARD_ANCHOR));
        }
        if (std::string(k.file) == "tiles.txt") {
            EXPECT_EQ(look.LetterPictures(TILE_LETTERS).size(), Look().LetterPictures(TILE_LETTERS).size()) << k.said;
        }
        if (std::string(k.file) == "look.ini") {
            EXPECT_EQ(look.colours.tileText, LookColours().tileText);
            EXPECT_EQ(look.tileTolerance, Look().tileTolerance);
        }
    }
    const Look missing = Look::Load("/nonexistent/look");
    EXPECT_TRUE(Mentions(missing.Notes(), "not found"));
    EXPECT_EQ(missing.Picture(BOARD_ANCHOR), LoadResourceBitmap(BOARD_ANCHOR));
}

TEST(Look, AFolderInUseIsNotWrittenOverUnasked) {
    test::TempDir dir;
    const std::string mine = dir.Write("notes.txt", "mine");
    std::string error;
    EXPECT_FALSE(Taught().Save(dir.Path(), false, error));
    EXPECT_NE(error.find("not empty"), std::string::npos) << error;
    EXPECT_EQ(dir.Count(), 1u);
    EXPECT_TRUE(Taught().Save(dir.Path(), true, error)) << error;
    EXPECT_EQ(test::TempDir::Read(mine), "mine");
}

TEST(Look, ASettingNamesAFolderOfTheDataFolderOrAPath) {
    EXPECT_EQ(LookFolder(""), "");
    EXPECT_EQ(LookFolder("/tmp/sea"), "/tmp/sea");
    EXPECT_TRUE(LookFolder("sea").ends_with("looks/sea")) << LookFolder("sea");
    EXPECT_TRUE(OpenLook("").Shipped());
    const struct {
        const char* text;
        bool ok;
        ColorRef colour;
    } colours[] = {{"1C2468", true, Rgb(0x1C, 0x24, 0x68)}, {"1c2468", true, Rgb(0x1C, 0x24, 0x68)},
                   {"1C246", false, 0}, {"navy!!", false, 0}};
    for (const auto& k : colours) {
        ColorRef c = 0;
        EXPECT_EQ(ParseColour(k.text, c), k.ok) << k.text;
        if (k.ok) {
            EXPECT_EQ(c, k.colour) << k.text;
        }
        if (k.ok) {
            EXPECT_EQ(ColourText(c), "1C2468");
        }
    }
}

}  // namespace
}  // namespace pz
