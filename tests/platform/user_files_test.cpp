#include "platform/user_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace pz {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// A scratch machine: a program folder (build-folder-like or installed), a home, and the
// shipped word file.
struct Machine {
    TempDir root;
    LocationEnvironment env;

    explicit Machine(bool installed) {
        const std::string bin = root.File(installed ? "usr/bin" : "unpacked");
        const std::string share = installed ? root.File("usr/share/plinket-zubbit") : bin;
        fs::create_directories(bin);
        fs::create_directories(share);
        std::ofstream(share + "/dictionary.dat") << "cat\r\ndog\r\n";
        fs::create_directories(root.File("home"));
        env = {bin + "/", root.File("home"), "", ""};
        // Open to the ordinary user the read-only cases run as.
        OpenToAll(root.Path());
        for (const auto& entry : fs::recursive_directory_iterator(root.Path()))
            if (entry.is_directory()) OpenToAll(entry.path());
    }
    static void OpenToAll(const fs::path& dir) { fs::permissions(dir, fs::perms::all); }
    std::string Home(const std::string& rest) const { return root.File("home/" + rest); }
};

TEST(FileLocations, ChosenByLayoutAndEnvironment) {
    struct Case {
        const char* name;
        bool installed;
        const char* xdgConfig;  // relative to the scratch root; "" unset, "rel/..." as given
        const char* xdgData;
        const char* configDir;  // expected, relative to the scratch root ("@" the program's)
        const char* dataDir;
        const char* sharedDir;
    };
    const Case cases[] = {
        {"a writable unpacked copy keeps its files beside it", false, "", "", "@", "@", "@"},
        {"installed: the home's config and data folders", true, "", "",
         "home/.config/plinket-zubbit/", "home/.local/share/plinket-zubbit/",
         "usr/share/plinket-zubbit/"},
        {"installed: the XDG variables name the folders", true, "/cfg", "/data",
         "cfg/plinket-zubbit/", "data/plinket-zubbit/", "usr/share/plinket-zubbit/"},
        {"installed: relative XDG variables are ignored", true, "rel/cfg", "rel/data",
         "home/.config/plinket-zubbit/", "home/.local/share/plinket-zubbit/",
         "usr/share/plinket-zubbit/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine m(c.installed);
        auto var = [&](const char* v) -> std::string {
            return v[0] == '/' ? m.root.Path() + v : v;
        };
        m.env.xdgConfigHome = var(c.xdgConfig);
        m.env.xdgDataHome = var(c.xdgData);
        const FileLocations where = ChooseFileLocations(m.env);
        auto expected = [&](const char* dir) {
            return std::string(dir) == "@" ? m.env.programDir : m.root.File(dir);
        };
        EXPECT_EQ(where.configDir, expected(c.configDir));
        EXPECT_EQ(where.dataDir, expected(c.dataDir));
        EXPECT_EQ(where.sharedDir, expected(c.sharedDir));
        EXPECT_EQ(where.besideProgram, std::string(c.configDir) == "@");
        EXPECT_EQ(where.unwritable, "");
        EXPECT_TRUE(fs::is_directory(where.configDir));
        EXPECT_TRUE(fs::is_directory(where.dataDir));
    }
}

TEST(FileLocations, AnOldSettingsFileBesideAWritableCopyWins) {
    Machine m(false);
    std::ofstream(m.env.programDir + "Mobrix.ini") << "[GENERAL]\r\n";
    fs::create_directories(m.Home(".config/plinket-zubbit"));
    std::ofstream(m.Home(".config/plinket-zubbit/Mobrix.ini")) << "[GENERAL]\r\n";
    EXPECT_EQ(ChooseFileLocations(m.env).configDir, m.env.programDir);
}

// The user's folders made read-only: the choice still stands, and names the folder that
// cannot be written. Run as an ordinary user, since root writes anywhere.
TEST(FileLocations, AReadOnlyFolderIsNamed) {
    {
        Machine m(false);
        test::MakeReadOnly(m.env.programDir);
        test::MakeReadOnly(m.Home(""));
        const auto seen = test::RunInChild(
            [&] {
                const FileLocations where = ChooseFileLocations(m.env);
                return where.configDir == m.Home(".config/plinket-zubbit/") &&
                       where.sharedDir == m.env.programDir && where.unwritable == where.configDir;
            },
            60, true);
        EXPECT_EQ(seen, true) << "a read-only copy in a read-only home";
    }
    {
        Machine m(true);
        fs::create_directories(m.Home(".config/plinket-zubbit"));
        Machine::OpenToAll(m.Home(".config/plinket-zubbit"));
        fs::create_directories(m.Home(".local"));
        test::MakeReadOnly(m.Home(".local"));
        const auto seen = test::RunInChild(
            [&] { return ChooseFileLocations(m.env).unwritable == m.Home(".local/share/plinket-zubbit/"); },
            60, true);
        EXPECT_EQ(seen, true) << "a data folder that cannot be made";
    }
    Machine m(true);
    m.env.home.clear();
    const FileLocations where = ChooseFileLocations(m.env);
    EXPECT_EQ(where.unwritable, "$HOME (not set)");
    EXPECT_EQ(where.configDir, where.sharedDir);
}

TEST(DefaultWordFile, CopiedFromTheShippedOneOnceThenTheUsersOwn) {
    Machine m(true);
    const FileLocations where = ChooseFileLocations(m.env);
    const std::string own = where.dataDir + "dictionary.dat";
    EXPECT_EQ(DefaultWordFile(where), own);
    EXPECT_EQ(TempDir::Read(own), "cat\r\ndog\r\n");
    std::ofstream(own) << "cat\r\n";  // the user's edit survives the next start
    EXPECT_EQ(DefaultWordFile(where), own);
    EXPECT_EQ(TempDir::Read(own), "cat\r\n");
    EXPECT_FALSE(fs::exists(own + ".part"));
}

TEST(DefaultWordFile, WithoutACopyTheShippedOneOrNone) {
    {
        Machine m(false);
        const FileLocations where = ChooseFileLocations(m.env);
        EXPECT_EQ(DefaultWordFile(where), m.env.programDir + "dictionary.dat") << "beside the copy";
    }
    {
        Machine m(true);
        const FileLocations where = ChooseFileLocations(m.env);
        fs::remove(where.sharedDir + "dictionary.dat");
        const std::string own = where.dataDir + "dictionary.dat";
        EXPECT_EQ(DefaultWordFile(where), own) << "nothing shipped: the missing file says so";
        EXPECT_FALSE(fs::exists(own));
    }
    Machine m(true);
    const FileLocations where = ChooseFileLocations(m.env);
    test::MakeReadOnly(where.dataDir);
    const auto seen = test::RunInChild(
        [&] { return DefaultWordFile(where) == where.sharedDir + "dictionary.dat"; }, 60, true);
    EXPECT_EQ(seen, true) << "a read-only data folder plays from the shipped file";
    EXPECT_FALSE(fs::exists(where.dataDir + "dictionary.dat.part"));
}

}  // namespace
}  // namespace pz
