#include "settings/config.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace pz {
namespace {

using test::TempDir;

using namespace std::string_view_literals;

struct ReadCase {
    const char* name;
    std::string_view file;
    const char* section;
    const char* key;
    int expected;
};

class SettingsFileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsFileRead, ReadsTheProfileInteger) {
    const ReadCase& c = GetParam();
    TempDir dir;
    CConfig config(dir.Write("Mobrix.ini", c.file));
    EXPECT_EQ(config.GetInt(c.section, c.key, 77), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileRead,
    ::testing::Values(
        ReadCase{"plain", "[SPEED]\r\nPlaySpeed:=3\r\n", "SPEED", "PlaySpeed:", 3},
        ReadCase{"names_ignore_case", "[speed]\r\nplayspeed:=4\r\n", "SPEED", "PlaySpeed:", 4},
        ReadCase{"first_section_wins", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n", "A", "k", 1},
        ReadCase{"first_key_wins", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", 1},
        ReadCase{"key_in_later_duplicate_section_unseen", "[A]\r\nx=1\r\n[A]\r\nk=2\r\n", "A", "k", 77},
        ReadCase{"leading_digits", "[A]\r\nk=12abc\r\n", "A", "k", 12},
        ReadCase{"no_digits_is_zero", "[A]\r\nk=abc\r\n", "A", "k", 0},
        ReadCase{"negative", "[A]\r\nk=-3\r\n", "A", "k", -3},
        ReadCase{"empty_value_is_zero", "[A]\r\nk=\r\n", "A", "k", 0},
        ReadCase{"blanks_around", "  [ A ]  \r\n  k  =  5  \r\n", "A", "k", 5},
        ReadCase{"colon_is_part_of_the_key", "[SPEED]\r\nPlaySpeed=3\r\n", "SPEED", "PlaySpeed:", 77},
        ReadCase{"missing_section", "[B]\r\nk=1\r\n", "A", "k", 77},
        ReadCase{"key_of_other_section", "[A]\r\n[B]\r\nk=1\r\n", "A", "k", 77},
        ReadCase{"cr_only_line_ends", "[A]\rj=2\rk=9\r", "A", "k", 9},
        ReadCase{"lf_line_ends", "[A]\nk=8\n", "A", "k", 8},
        ReadCase{"no_final_newline", "[A]\r\nk=6", "A", "k", 6},
        ReadCase{"binary_junk_around", "\x01\xff\x00junk\r\n[A]\r\n\xfe=\x02\r\nk=7\r\n\x00\x00"sv, "A", "k", 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, MissingFileGivesDefaults) {
    TempDir dir;
    CConfig config(dir.File("absent.ini"));
    EXPECT_EQ(config.GetInt("A", "k", 5), 5);
    EXPECT_EQ(config.GetString("A", "k", "x.wav"), "x.wav");
    EXPECT_EQ(dir.Count(), 0u);
}

TEST(SettingsFile, StringsDropQuotesAndStopAtTheReadLimit) {
    TempDir dir;
    std::string longLine(1 << 20, 'z');
    CConfig config(dir.Write("Mobrix.ini", "[S]\r\nq=\"a b\"\r\nlong=" + longLine + "\r\n"));
    EXPECT_EQ(config.GetString("S", "q", ""), "a b");
    EXPECT_EQ(config.GetString("S", "long", "").size(), 32766u);
    EXPECT_EQ(config.GetInt("S", "long", 3), 0);
}

TEST(SettingsFile, WritingOneKeyKeepsEveryOtherLine) {
    TempDir dir;
    std::string path = dir.Write("Mobrix.ini",
                                 "; my notes\r\n[GAME]\r\ngoalplay=0\r\nfoo=bar\r\n\r\n"
                                 "[SPEED]\r\nPlaySpeed:=5\r\nOther=1\r\n");
    CConfig config(path);
    ASSERT_TRUE(config.WriteInt("speed", "playspeed:", 9));
    EXPECT_EQ(TempDir::Read(path),
              "; my notes\r\n[GAME]\r\ngoalplay=0\r\nfoo=bar\r\n\r\n"
              "[SPEED]\r\nplayspeed:=9\r\nOther=1\r\n");
    ASSERT_TRUE(config.WriteInt("GAME", "buzzwordmode", 1));
    EXPECT_EQ(TempDir::Read(path),
              "; my notes\r\n[GAME]\r\ngoalplay=0\r\nfoo=bar\r\nbuzzwordmode=1\r\n\r\n"
              "[SPEED]\r\nplayspeed:=9\r\nOther=1\r\n");
    EXPECT_EQ(dir.Count(), 1u);
}

TEST(SettingsFile, WritingCreatesTheFileAndMissingSections) {
    TempDir dir;
    CConfig config(dir.File("Mobrix.ini"));
    ASSERT_TRUE(config.WriteString("SOUND", "SoundFile:", "a.wav"));
    ASSERT_TRUE(config.WriteInt("SPEED", "PlaySpeed:", 2));
    EXPECT_EQ(TempDir::Read(config.Path()), "[SOUND]\r\nSoundFile:=a.wav\r\n[SPEED]\r\nPlaySpeed:=2\r\n");
}

TEST(SettingsFile, WritingKeepsTheFilesLineEnds) {
    TempDir dir;
    CConfig config(dir.Write("Mobrix.ini", "[A]\nk=1"));
    ASSERT_TRUE(config.WriteInt("B", "j", 2));
    EXPECT_EQ(TempDir::Read(config.Path()), "[A]\nk=1\n[B]\nj=2\n");
}

TEST(SettingsFile, FailedWriteLeavesTheFileAsItWas) {
    TempDir dir;
    std::string path = dir.Write("Mobrix.ini", "[A]\r\nk=1\r\n");
    test::MakeReadOnly(dir.Path());
    CConfig config(path);
    EXPECT_EQ(test::RunInChild([&] { return config.WriteInt("A", "k", 2); }, 60, true), false);
    EXPECT_EQ(TempDir::Read(path), "[A]\r\nk=1\r\n");
    EXPECT_EQ(config.GetInt("A", "k", 0), 1);
}

}  // namespace
}  // namespace pz
