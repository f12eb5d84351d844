// solve as a user runs it: a board of any tiles lists its words, and a settings or word file
// that is no file is a clear error (exit 2, one line on stderr), never a hang or a crash.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace pz {
namespace {

class SolveCommand : public ::testing::Test {
protected:
    void SetUp() override {
        words = dir.Write("words.txt", "cat\r\nact\r\nqueen\r\nzebra\r\nantidisestablishment\r\n");
        std::filesystem::create_directory(dir.File("folder"));
        ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0644), 0);
    }
    // Short enough that a hang shows as a failure rather than a stuck run.
    static test::RunResult Solve(const std::string& args) {
        return test::RunShell(std::string(PLINKET_CLI) + " solve " + args, {.env = {}, .timeoutSeconds = 60});
    }
    test::TempDir dir;
    std::string words;
};

TEST_F(SolveCommand, BoardOfWildTilesListsEveryWordItCanSpell) {
    const std::string wild(56, '*');
    const test::RunResult r = Solve("--dictionary " + words + " --board '" + wild + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "* queen\n  zebra\n  act\n  cat\n");
}

TEST_F(SolveCommand, FileThatIsNoFileIsABadInput) {
    const std::string board = " --board '" + std::string(56, 'a') + "'";
    const std::string cases[] = {
        "--dictionary " + words + board + " --settings " + dir.File("folder"),
        "--dictionary " + words + board + " --settings " + dir.File("fifo"),
        "--dictionary " + dir.File("fifo") + board,
        "--dictionary " + dir.File("folder") + board,
        "--dictionary " + dir.File("missing") + board,
        "--dictionary " + words + " --board 'abc'",
        "--dictionary " + words + " --board '" + std::string(56, 'A') + "'",
    };
    for (const std::string& args : cases) {
        const test::RunResult r = Solve(args);
        EXPECT_FALSE(r.timedOut) << args;
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST_F(SolveCommand, MissingSettingsFileGivesTheDefaults) {
    const test::RunResult r = Solve("--dictionary " + words + " --board 'cat" + std::string(53, '.') +
                                    "' --settings " + dir.File("absent.ini"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "* cat\n");
}

}  // namespace
}  // namespace pz
