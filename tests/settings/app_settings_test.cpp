#include "settings/app_settings.h"

#include <gtest/gtest.h>

#include "settings/config.h"
#include "platform/program_dir.h"
#include "tests/support/temp_dir.h"

namespace pz {
namespace {

using test::TempDir;

TEST(SettingsLoad, NoFileGivesEveryDefaultAndWritesNothing) {
    TempDir dir;
    AppSettings s = LoadSettings(CConfig(dir.File("Mobrix.ini")));
    EXPECT_EQ(s.PlaySpeed, 5);
    EXPECT_TRUE(s.AlwaysHint);
    EXPECT_TRUE(s.AlwaysOnTop);
    EXPECT_EQ(s.PlayTime, 6);
    EXPECT_TRUE(s.LenList);
    EXPECT_TRUE(s.L_Ascend);
    EXPECT_FALSE(s.AlphaList);
    EXPECT_EQ(s.SoundFile, "Mobrix.wav");
    EXPECT_EQ(s.Dictionary, "dictionary.dat");
    EXPECT_TRUE(s.waitforhalfletters);
    EXPECT_FALSE(s.goalplay);
    EXPECT_EQ(dir.Count(), 0u);
}

TEST(SettingsLoad, PlaySpeedOutsideOneToTenLoadsAsFive) {
    struct Case {
        const char* stored;
        int loaded;
    };
    for (Case c : {Case{"0", 5}, Case{"11", 5}, Case{"10", 10}, Case{"1", 1}, Case{"fast", 5}}) {
        TempDir dir;
        CConfig config(dir.Write("Mobrix.ini", std::string("[SPEED]\r\nPlaySpeed:=") + c.stored + "\r\n"));
        EXPECT_EQ(LoadSettings(config).PlaySpeed, c.loaded) << c.stored;
    }
}

TEST(SettingsLoad, PlayTimeLimitForcesPlayAgainInMemoryOnly) {
    TempDir dir;
    const std::string file = "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=3\r\n";
    CConfig config(dir.Write("Mobrix.ini", file));
    AppSettings s = LoadSettings(config);
    EXPECT_TRUE(s.AlwaysPlayAgain);
    EXPECT_EQ(s.PlayTime, 3);
    EXPECT_EQ(TempDir::Read(config.Path()), file);

    config.WriteInt("AUTO-PLAY", "PlayTime:", 6);
    EXPECT_FALSE(LoadSettings(config).AlwaysPlayAgain);
}

TEST(SettingsLoad, GameKeysAreReadWithoutColon) {
    TempDir dir;
    CConfig config(dir.Write("Mobrix.ini",
                             "[GAME]\r\nplayforlength=12\r\nbuzzwordmode=1\r\ngoalplay=2\r\n"
                             "[GENERAL]\r\nDictionary:=/tmp/words.txt\r\nAlwaysHint:=0\r\n"));
    AppSettings s = LoadSettings(config);
    EXPECT_EQ(s.playforlength, 12);  // kept, though no choice matches it
    EXPECT_TRUE(s.buzzwordmode);
    EXPECT_TRUE(s.goalplay);
    EXPECT_FALSE(s.AlwaysHint);
    EXPECT_EQ(s.Dictionary, "/tmp/words.txt");
}

TEST(SettingsWrite, WritersRoundTripTheirKeysOnly) {
    TempDir dir;
    CConfig config(dir.File("Mobrix.ini"));
    AppSettings s;
    s.PlaySpeed = 2;
    s.goalplay = true;
    s.SoundFile = "bell.wav";
    s.AlphaList = true;
    s.LenList = false;
    s.Dictionary = "/elsewhere.dat";
    ASSERT_TRUE(WriteOptions(config, s));
    AppSettings loaded = LoadSettings(config);
    EXPECT_EQ(loaded.PlaySpeed, 2);
    EXPECT_TRUE(loaded.goalplay);
    EXPECT_EQ(loaded.SoundFile, "bell.wav");
    EXPECT_FALSE(loaded.AlphaList);  // the options never write the list order
    EXPECT_EQ(loaded.Dictionary, "dictionary.dat");

    ASSERT_TRUE(WriteListOrder(config, s));
    ASSERT_TRUE(WriteDictionaryName(config, s.Dictionary));
    loaded = LoadSettings(config);
    EXPECT_TRUE(loaded.AlphaList);
    EXPECT_FALSE(loaded.LenList);
    EXPECT_EQ(loaded.Dictionary, "/elsewhere.dat");
}

TEST(SettingsLoad, SoundFileWithoutDriveLiesInTheProgramFolder) {
    EXPECT_EQ(SoundFilePath("C:\\sounds\\a.wav"), "C:\\sounds\\a.wav");
    EXPECT_EQ(SoundFilePath("/usr/share/a.wav"), "/usr/share/a.wav");
    EXPECT_EQ(SoundFilePath("Mobrix.wav"), ProgramDir() + "Mobrix.wav");
}

TEST(SettingsLoad, ProgramDirIsTheTestBinarysFolder) {
    std::string dir = ProgramDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(dir + "pz_settings_tests"));
}

}  // namespace
}  // namespace pz
