// find-template and read-text as a user runs them: exit codes, output, one-line errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "imaging/png_io.h"
#include "tests/imaging/test_pictures.h"
#include "tests/support/child_process.h"

namespace pz {
namespace {

namespace fs = std::filesystem;

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

class ImagingCommands : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = fs::temp_directory_path() / ("pz_cli_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        scene = test::Numbered(60, 40);
        WritePng(Path("scene.png"), scene);
        Bitmap tmpl(5, 4);
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 5; ++x) tmpl.SetPixel(x, y, scene.Pixel(30 + x, 20 + y));
        WritePng(Path("tmpl.png"), tmpl);
        // A tile: black paper and an ink stroke in the text colour, one letter wide.
        Bitmap tile = test::Filled(12, 14, 0);
        for (int32_t y = 3; y < 10; ++y) tile.SetPixel(5, y, Xrgb(0x5F, 0x3C, 0x03));
        WritePng(Path("tile.png"), tile);
        std::ofstream(Path("broken.png")) << "\x89PNG broken";
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }
    static std::string Path(const char* name) { return (dir / name).string(); }

    static CliRun Cli(const std::string& args) {
        const test::RunResult r = test::RunShell(std::string(PLINKET_CLI) + " " + args);
        return {r.exitCode, r.out, r.err};
    }

    static inline fs::path dir;
    static inline Bitmap scene;
};

TEST_F(ImagingCommands, FindTemplatePrintsTheCentreOrNotFound) {
    const std::string base = "find-template --image " + Path("scene.png") + " --template " + Path("tmpl.png");
    const std::pair<std::string, CliRun> cases[] = {
        {"", {0, "found 32 22\n", ""}},
        {" --area 25,15,59,39", {0, "found 32 22\n", ""}},
        {" --area 0,0,33,39", {1, "not found\n", ""}},  // the template's right column is cut off
        {" --area 0,0,34,39 --mismatch 0", {0, "found 32 22\n", ""}},
        // One column to the right every red is 7 higher and every blue 1.
        {" --area 31,20,59,39 --tolerance 7", {0, "found 33 22\n", ""}},
        {" --area 31,20,59,39 --tolerance 6", {1, "not found\n", ""}},
        {" --area 31,20,59,39 --tolerance 6 --mismatch 100", {0, "found 33 22\n", ""}},
    };
    for (const auto& [args, expected] : cases) {
        const CliRun run = Cli(base + args);
        EXPECT_EQ(run.code, expected.code) << args;
        EXPECT_EQ(run.out, expected.out) << args;
    }
}

TEST_F(ImagingCommands, ReadTextPrintsTheLettersWithTheirDots) {
    // The built-in table may or may not know this stroke; either way it is one glyph.
    const CliRun run = Cli("read-text --image " + Path("tile.png") + " --rect 0,0,11,13 --set 2005");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out.size(), 2u) << run.out;
    EXPECT_EQ(Cli("read-text --image " + Path("scene.png") + " --rect 0,0,9,9 --set 2004").out, "\n");
}

TEST_F(ImagingCommands, BadInputGivesOneLineOnStderrAndCodeTwo) {
    const std::string scene = " --image " + Path("scene.png");
    const std::string find = "find-template" + scene + " --template " + Path("tmpl.png");
    const std::string cases[] = {
        find + " --area 10,0,5,9",
        find + " --area 1,2,3",
        find + " --tolerance -1",
        find + " --mismatch 101",
        find + " --mismatch -1",
        find + " --mismatch -2147483648",
        // Too large to capture, though it holds the template: not "not found".
        find + " --area -2147483648,-2147483648,2147483647,2147483647",
        find + " --area 0,0,2147483647,2147483647",
        "read-text" + scene + " --rect 0,0,2147483647,0 --set 2004",
        "read-text" + scene + " --rect -2147483648,0,2147483647,2147483647 --set 2005",
        "find-template --image " + Path("broken.png") + " --template " + Path("tmpl.png"),
        "find-template --image " + Path("missing.png") + " --template " + Path("tmpl.png"),
        "find-template" + scene + " --template 65001",
        "read-text" + scene + " --rect 0,0,9,9 --set 2003",
        "read-text" + scene + " --rect 9,0,0,9 --set 2004",
        "read-text --image " + Path("broken.png") + " --rect 0,0,9,9 --set 2004",
    };
    for (const std::string& args : cases) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.code, 2) << args;
        EXPECT_EQ(run.out, "") << args;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
}  // namespace pz
