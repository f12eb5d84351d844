// Settings and word files in a folder whose name is not ASCII, as a user folder "Zoë" is:
// every path crosses into the system in UTF-16, never in the local code page.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/dictionary.h"
#include "engine/engine_state.h"
#include "settings/atomic_file.h"
#include "settings/config.h"
#include "platform/program_dir.h"
#include "tests/support/temp_dir.h"

namespace pz {
namespace {

TEST(UnicodePaths, SettingsAndWordFileAreWrittenAndReadInAFolderNamedZoe) {
    test::TempDir dir;
    const std::string folder = dir.File("Zo\xC3\xAB");  // "Zoë" in UTF-8
    ASSERT_TRUE(std::filesystem::create_directory(std::filesystem::u8path(folder)));

    const CConfig config(folder + "/Mobrix.ini");
    ASSERT_TRUE(config.WriteString("Options", "Dictionary", "caf\xC3\xA9.dat"));
    EXPECT_EQ(config.GetString("Options", "Dictionary", ""), "caf\xC3\xA9.dat");

    const std::string words = folder + "/caf\xC3\xA9.dat";
    ASSERT_TRUE(ReplaceFileAtomically(words, "bee\r\ncat\r\n"));
    EngineState state;
    ASSERT_TRUE(LoadDictionary(state, words));
    ASSERT_TRUE(SaveDictionary(state, words, "dog"));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(words, bytes));
    EXPECT_NE(bytes.find("dog"), std::string::npos);
    // Nothing of ours landed under a mangled name beside it.
    EXPECT_TRUE(StatFile(words + ".bak").regular);
}

TEST(UnicodePaths, ProgramDirIsTheFolderOfTheRunningExe) {
    const std::string dir = ProgramDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(StatFile(dir + "pz_core_engine_tests.exe").regular) << dir;
}

}  // namespace
}  // namespace pz
