// plinket-cli play against the practice game in a real Chromium app window on a private X
// server: the program's automation, run on the command line's own timer loop, plays words
// the game accepts and reports each one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "tests/practice/practice_page.h"
#include "tests/support/child_process.h"
#include "tests/support/test_xserver.h"

namespace pz {
namespace {

using namespace std::chrono_literals;

TEST(CliPlay, PlaysWordsTheGameAcceptsAndSaysWhich) {
    test::TestXServer x;
    ASSERT_TRUE(x.Ok()) << x.Error();
    test::Launcher launcher(x.Display(), "seed=7&round=120");
    ASSERT_TRUE(launcher.Ok());
    const std::string window = test::WaitForPracticeWindow(x.Display());
    ASSERT_FALSE(window.empty()) << "no practice window";

    const test::RunResult run =
        test::RunProcess({PLINKET_CLI, "play", "--words", "3", "--speed", "1", "--seconds", "90"},
                         {.env = {"DISPLAY=" + x.Display()}, .timeoutSeconds = 150});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::istringstream lines(run.out);
    int played = 0;
    std::string last;
    for (std::string line; std::getline(lines, line); last = line) played += line.rfind("played ", 0) == 0;
    EXPECT_EQ(played, 3) << run.out;
    EXPECT_EQ(last, "3 words played");

    // The game counts a word once its tiles are gone; the last may still be on its way.
    int accepted = 0;
    for (int i = 0; i < 30 && accepted < 2; ++i) {
        std::this_thread::sleep_for(200ms);
        const std::string title = test::Shell(x.Display(), "xdotool getwindowname " + window);
        accepted = std::atoi(test::TitleField(title, "words").c_str());
    }
    EXPECT_GE(accepted, 2) << run.out;
}

}  // namespace
}  // namespace pz
