// The program reading the practice game's second look (skin=alt) with a look the user taught
// it from screenshots, through plinket-cli calibrate as a user runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"
#include "tests/support/child_process.h"

namespace pz::e2e {
namespace {

using namespace std::chrono_literals;

// The screenshots of tests/calibrate/shots and the letters of their boards' titles.
const char* const BOARDS[] = {
    "board100.png=otbscetitlaainketiiusgalciagezxdnncatnbthmeuoynldyuwiaed/abcdefghijklm",
    "board102.png=sdzyucmtatfmmumosercgrtfdohouoeta*arfetrredrdaihrkknfvou/noprstuvwxyz",
    "bonus114.png=tpmttmklatktsetngoeawdjxreskmaoactadoelireosgeihqtdepheo/",
};

TEST_F(EndToEnd, ATaughtLookPlaysTheSecondLookWithNoWordRefused) {
    const std::string shots = std::string(PZ_SOURCE_DIR) + "/tests/calibrate/shots";
    std::vector<std::string> calibrate = {std::string(PZ_BIN_DIR) + "/plinket-cli", "calibrate", "--out",
                                          s_.Folder() + "/looks/sea"};
    for (const char* shot : {"menu2", "menu5", "menu6", "end1", "end2", "end3", "inter"})
        calibrate.push_back(std::string(shot) + ".png");
    for (const char* board : BOARDS) {
        calibrate.push_back("--board");
        calibrate.push_back(board);
    }
    test::RunOptions options;
    options.workDir = shots;
    const test::RunResult taught = test::RunProcess(calibrate, options);
    ASSERT_EQ(taught.exitCode, 0) << taught.out << taught.err;

    StartBoth("skin=alt&round=25&seed=23", "[SPEED]\nPlaySpeed:=1\n[GAME]\nskipbonusround=1\nlook=sea\n");
    ASSERT_TRUE(StartAutoPlay());
    // The first game to its end: words played, and the game's own count of refused words
    // stays at 0.
    const int words = MostUntilTheNextGame("words", 90s);
    ASSERT_GE(words, 0) << "the first game did not end: " << s_.Title() << "\n" << s_.ProgramOutput();
    EXPECT_GT(words, 0);
    EXPECT_EQ(s_.Number("rejected"), 0) << s_.Title();
}

}  // namespace
}  // namespace pz::e2e
