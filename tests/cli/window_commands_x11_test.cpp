// plinket-cli windows and capture against a private X server: what the user sees first when
// the program cannot find the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "imaging/capture.h"
#include "imaging/png_io.h"
#include "tests/platform/x11_fixture.h"
#include "tests/support/child_process.h"

namespace pz::test {
namespace {

using ::testing::ElementsAre;

RunResult RunCli(const std::string& display, const std::string& args) {
    return RunShell(PLINKET_CLI " " + args, {.env = {"DISPLAY=" + display}});
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

std::string Hex(Window w) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", w);
    return text;
}

TEST_F(X11DesktopTest, WindowsCommandSaysWhyEachWindowIsOrIsNotACandidate) {
    Window minimised = Make({.utf8Title = "Notes"});
    client->Minimise(minimised);
    ASSERT_TRUE(WaitUntil([&] { return desktop->IsMinimised(minimised); }));
    Window untitled = Make({.utf8Title = ""});
    Window small = Make({.width = 300, .height = 200, .utf8Title = "Clock"});
    Window game = Make({.x = 40, .y = 30, .width = 848, .height = 600, .instance = "game.html", .wmClass = "Chromium",
                        .utf8Title = "Word\tgame", .role = "pop-up"});

    RunResult r = RunCli(server.Display(), "windows");
    ASSERT_EQ(r.exitCode, 0);
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Split(r.out, '\n')) rows.push_back(Split(line, '\t'));
    ASSERT_EQ(rows.size(), 4u) << r.out;
    for (const auto& row : rows) ASSERT_EQ(row.size(), 5u) << r.out;

    Rect outer;
    desktop->WindowRect(game, outer);
    EXPECT_THAT(rows[0], ElementsAre(Hex(game), "Chrome_WidgetWin_1", "Word game",
                                     std::to_string(outer.left) + "," + std::to_string(outer.top) + "," +
                                         std::to_string(outer.right) + "," + std::to_string(outer.bottom),
                                     "candidate"));
    EXPECT_EQ(rows[1][0], Hex(small));
    EXPECT_EQ(rows[1][4], "excluded: too small");
    EXPECT_EQ(rows[2][0], Hex(untitled));
    EXPECT_EQ(rows[2][4], "excluded: no title");
    EXPECT_EQ(rows[3][0], Hex(minimised));
    EXPECT_EQ(rows[3][4], "excluded: minimised");
}

TEST_F(X11DesktopTest, CaptureCommandWritesTheWindowOrRectangleAndRefusesBadInput) {
    Window w = Make({.width = 500, .height = 420});
    Rect outer;
    ASSERT_TRUE(desktop->WindowRect(w, outer));
    std::string dir = ::testing::TempDir();

    ASSERT_EQ(RunCli(server.Display(), "capture --window " + Hex(w) + " --out " + dir + "/w.png").exitCode, 0);
    Bitmap window = ReadPng(dir + "/w.png");
    EXPECT_EQ(window.Width(), outer.Width() + 1);
    EXPECT_EQ(window.Height(), outer.Height() + 1);

    ASSERT_EQ(RunCli(server.Display(), "capture --rect -5,-5,4,9 --out " + dir + "/r.png").exitCode, 0);
    Bitmap rect = ReadPng(dir + "/r.png");
    EXPECT_EQ(rect.Width(), 10);
    EXPECT_EQ(rect.Height(), 15);

    struct Case {
        std::string args;
        int exitCode;
    };
    for (const Case& c : {Case{"capture --window 0x7 --out " + dir + "/x.png", 1},
                          Case{"capture --window nonsense --out " + dir + "/x.png", 2},
                          Case{"capture --rect 9,9,1,1 --out " + dir + "/x.png", 2},
                          Case{"capture --rect 0,0,2000000000,2000000000 --out " + dir + "/x.png", 2},
                          Case{"capture --rect 0,0,9,9 --window 0x7 --out " + dir + "/x.png", 2},
                          Case{"capture --rect 0,0,9,9 --out /nonexistent/x.png", 2}}) {
        EXPECT_EQ(RunCli(server.Display(), c.args).exitCode, c.exitCode) << c.args;
    }
    EXPECT_TRUE(ReadPng(dir + "/x.png").IsNull());
}

// The picture replaces the file the user named as every replaced file is: through a link,
// keeping the permissions, and leaving the user's "<name>.tmp" alone.
TEST_F(X11DesktopTest, CaptureReplacesTheOutFileAsEveryFileIsReplaced) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "pz_capture_out";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string target = (dir / "real.png").string(), link = (dir / "link.png").string();
    ASSERT_TRUE(WritePng(target, Bitmap(1, 1)));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(target, link);
    std::ofstream(link + ".tmp") << "the user's";

    ASSERT_EQ(RunCli(server.Display(), "capture --rect 0,0,9,4 --out " + link).exitCode, 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(BitmapSize(ReadPng(target)), (BitmapExtent{10, 5}));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    std::ifstream tmp(link + ".tmp");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(tmp), {}), "the user's");
    fs::remove_all(dir);
}

// Any bytes a client puts in its title come out as UTF-8, each ill-formed byte as U+FFFD:
// a stray byte, a truncated sequence, an overlong form and an encoded surrogate.
TEST_F(X11DesktopTest, WindowsCommandPrintsIllFormedTitlesAsUtf8) {
    Make({.utf8Title = "Caf\xC3\xA9 \xFF|\xE2\x82|\xC0\xAF|\xED\xA0\x80|\xF0\x9F\x8E\xB2"});
    RunResult r = RunCli(server.Display(), "windows");
    ASSERT_EQ(r.exitCode, 0);
    const std::string bad = "\xEF\xBF\xBD";
    EXPECT_THAT(r.out, ::testing::HasSubstr("\tCaf\xC3\xA9 " + bad + "|" + bad + bad + "|" + bad + bad + "|" + bad + bad +
                                            bad + "|\xF0\x9F\x8E\xB2\t"));
}

// A window the capture limit cannot hold is named as too large, not as missing.
TEST_F(X11NoManagerTest, CaptureOfAWindowTooLargeToCaptureSaysSo) {
    Window huge = Make({.x = 0, .y = 0, .width = 30000, .height = 30000});
    RunResult r = RunCli(server.Display(), "capture --window " + Hex(huge) + " --out " + ::testing::TempDir() + "/h.png");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_THAT(r.err, ::testing::HasSubstr("is too large to capture"));
    EXPECT_THAT(r.err, ::testing::Not(::testing::HasSubstr("no window")));
}

TEST(WindowCommands, NoDisplayIsABadInputNotACrash) {
    EXPECT_EQ(RunCli(":4999", "windows").exitCode, 2);
}

}  // namespace
}  // namespace pz::test
