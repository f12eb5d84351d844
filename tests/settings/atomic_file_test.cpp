// The one reader and writer of the files we read whole or replace (settings, word file,
// PNG): what they do with links, permissions, leftovers and files that are no files.
#include "settings/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "settings/config.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace pz {
namespace {

using test::TempDir;

unsigned ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST(ReplaceFile, FollowsALinkAndKeepsIt) {
    TempDir dir;
    const std::string target = dir.Write("real.ini", "old");
    const std::string link = dir.File("link.ini");
    ASSERT_EQ(::symlink("real.ini", link.c_str()), 0);  // relative, as users make them
    ASSERT_TRUE(ReplaceFileAtomically(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TempDir::Read(target), "new");
    EXPECT_EQ(dir.Count(), 2u);
}

TEST(ReplaceFile, KeepsThePermissionsOfTheFileItReplaces) {
    TempDir dir;
    for (unsigned mode : {0600u, 0640u, 0755u}) {
        const std::string path = dir.Write("file", "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(ReplaceFileAtomically(path, "new"));
        EXPECT_EQ(ModeOf(path), mode);
    }
    EXPECT_TRUE(ReplaceFileAtomically(dir.File("fresh"), "x", nullptr, 0600));
    EXPECT_EQ(ModeOf(dir.File("fresh")), 0600u);
}

// The temporary file is the writer's own: files of the user that look like one stay.
TEST(ReplaceFile, LeavesFilesNamedLikeATemporaryAlone) {
    TempDir dir;
    const std::string path = dir.Write("x.png", "old");
    dir.Write("x.png.tmp", "mine");
    dir.Write("x.png.XXXXXX", "mine too");
    ASSERT_TRUE(ReplaceFileAtomically(path, "new"));
    EXPECT_EQ(TempDir::Read(dir.File("x.png.tmp")), "mine");
    EXPECT_EQ(TempDir::Read(dir.File("x.png.XXXXXX")), "mine too");
    EXPECT_EQ(dir.Count(), 3u);
}

TEST(ReplaceFile, RefusesWhatIsNoRegularFileAndLeavesNothingBehind) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("loop", dir.File("loop").c_str()), 0);
    for (const char* name : {"folder", "fifo", "loop", "missing/file"}) {
        std::string error;
        EXPECT_FALSE(ReplaceFileAtomically(dir.File(name), "new", &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    EXPECT_EQ(dir.Count(), 3u);
}

// Directories, FIFOs and devices are refused at once with a reason; a FIFO without a
// writer would otherwise block the reader for ever, so each read runs apart.
TEST(ReadWholeFile, RefusesWhatIsNoRegularFileWithoutWaiting) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0644), 0);
    for (const std::string& path : {dir.Path(), dir.File("fifo"), std::string("/dev/zero"), dir.File("missing")}) {
        auto refused = test::RunInChild(
            [&] {
                std::string bytes, error;
                return !ReadWholeFile(path, bytes, &error) && !error.empty();
            },
            20);
        EXPECT_EQ(refused, true) << path;
    }
    std::string bytes, error;
    EXPECT_FALSE(ReadWholeFile(dir.Write("big", "12345"), bytes, &error, 4));
    EXPECT_EQ(error, "file too large");
    EXPECT_TRUE(ReadWholeFile(dir.File("big"), bytes));
    EXPECT_EQ(bytes, "12345");
}

// A settings file that is a folder or a FIFO reads as defaults and is never replaced.
TEST(SettingsFile, FolderOrFifoGivesDefaultsAndIsNotWritten) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0644), 0);
    for (const std::string& path : {dir.Path(), dir.File("fifo.ini")}) {
        auto defaults = test::RunInChild(
            [&] {
                CConfig config(path);
                return config.GetInt("SPEED", "PlaySpeed:", 5) == 5 && !config.WriteInt("SPEED", "PlaySpeed:", 3);
            },
            20);
        EXPECT_EQ(defaults, true) << path;
    }
    EXPECT_EQ(dir.Count(), 1u);
}

}  // namespace
}  // namespace pz
