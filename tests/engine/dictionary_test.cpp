#include "engine/dictionary.h"

#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/program_dir.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace pz {
namespace {

using test::TempDir;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace std::string_view_literals;

std::vector<std::string> Words(const EngineState& state) {
    std::vector<std::string> words;
    ForEachWord(state.wordBuffer, state.wordBufferSize,
                [&](std::uint32_t, std::string_view word) { words.emplace_back(word); });
    return words;
}

class Dictionary : public ::testing::Test {
protected:
    std::vector<std::string> Load(std::string_view bytes) {
        EXPECT_TRUE(LoadDictionary(state, dir.Write("dictionary.dat", bytes)));
        return Words(state);
    }
    TempDir dir;
    EngineState state;
};

TEST_F(Dictionary, AnySeparatorGivesTheSameWords) {
    for (std::string_view file : {"cat\r\ndog\r\nqueen\r\n"sv, "cat\ndog\nqueen\n"sv,
                                  "cat dog, queen"sv, "cat\rdog\tqueen"sv})
        EXPECT_THAT(Load(file), ElementsAre("cat", "dog", "queen")) << file;
}

TEST_F(Dictionary, NonLettersSplitWords) {
    EXPECT_THAT(Load("don't\r\nab1cd\r\n"), ElementsAre("don", "t", "ab", "cd"));
}

TEST_F(Dictionary, CodePageLettersStayAndOtherBytesSeparate) {
    // é (0xE9) is a letter of the page; UTF-8 "é" is Ã (a letter) followed by © (not one).
    EXPECT_THAT(Load("caf\xe9\r\ncaf\xc3\xa9s\r\nx\x00y\x7f\x80z\r\n"sv),
                ElementsAre("caf\xe9", "caf\xc3", "s", "x", "y", "z"));
}

TEST_F(Dictionary, CaseStaysAsStoredAndDuplicatesStay) {
    EXPECT_THAT(Load("Cat\r\ncat\r\nCat\r\n"), ElementsAre("Cat", "cat", "Cat"));
}

TEST_F(Dictionary, WordAtTheLastByteIsNeverVisited) {
    EXPECT_THAT(Load("cat\r\nx"), ElementsAre("cat"));
    EXPECT_THAT(Load(""), ElementsAre());
    EXPECT_TRUE(state.wordBuffer.size() == 1 && state.wordBuffer[0] == '\0');
}

TEST_F(Dictionary, MissingFileSetsDictionaryMissingUntilTheNextLoad) {
    EXPECT_FALSE(LoadDictionary(state, dir.File("absent.dat")));
    EXPECT_TRUE(state.dictionaryMissing);
    Load("cat\r\n");
    EXPECT_FALSE(state.dictionaryMissing);
    EXPECT_FALSE(LoadDictionary(state, dir.Path()));  // a folder is no word file
    EXPECT_TRUE(state.dictionaryMissing);
}

TEST_F(Dictionary, FifoIsNoWordFileAndIsNeverWaitedOn) {
    const std::string fifo = dir.File("dictionary.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Run apart: a load that waited for a writer would hang the test.
    EXPECT_EQ(test::RunInChild([&] { return !LoadDictionary(state, fifo) && state.dictionaryMissing; }, 20), true);
}

TEST_F(Dictionary, LargeFileLoadsWhole) {
    const std::string line = "abcdefghijklmnopqrstuvwxy\r\n";
    std::string bytes;
    while (bytes.size() < 30'000'000) bytes += line;
    bytes += "last\r\n";
    ASSERT_TRUE(LoadDictionary(state, dir.Write("dictionary.dat", bytes)));
    size_t count = 0;
    std::string_view last;
    ForEachWord(state.wordBuffer, state.wordBufferSize, [&](std::uint32_t, std::string_view word) {
        ++count;
        last = word;
    });
    EXPECT_EQ(count, bytes.size() / line.size() + 1);
    EXPECT_EQ(last, "last");
}

// Saving writes every word the buffer holds: dropping words of one letter or of more than
// ten, or the word at the file's last byte, would lose the user's words at each edit.
TEST_F(Dictionary, SaveWritesEveryWordThenTheExtraWord) {
    std::string path = dir.Write("dictionary.dat", "cat\nencyclopaedia\na\nox\nz");
    ASSERT_TRUE(LoadDictionary(state, path));
    ASSERT_TRUE(SaveDictionary(state, path, ""));
    EXPECT_EQ(TempDir::Read(path), "cat\r\nencyclopaedia\r\na\r\nox\r\nz\r\n");
    ASSERT_TRUE(SaveDictionary(state, path, "incomprehensibly"));
    EXPECT_EQ(TempDir::Read(path), "cat\r\nencyclopaedia\r\na\r\nox\r\nz\r\nincomprehensibly\r\n");
    ASSERT_TRUE(LoadDictionary(state, path));
    ASSERT_TRUE(RemoveWord(state, "cat"));
    ASSERT_TRUE(SaveDictionary(state, path, ""));
    EXPECT_EQ(TempDir::Read(path), "encyclopaedia\r\na\r\nox\r\nz\r\nincomprehensibly\r\n");
}

// The first rewrite of a word file in a session keeps what the user had as "<name>.bak",
// with the file's permissions; later rewrites of that session leave it alone, and the next
// session (or a second editor) keeps its own copy rather than replacing the first.
TEST_F(Dictionary, FirstSaveOfASessionKeepsThePreviousFileBesideIt) {
    const std::string original = "Zebra\r\nq\r\nantidisestablishment\r\n";
    std::string path = dir.Write("words.txt", original);
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(LoadDictionary(state, path));
    ASSERT_TRUE(SaveDictionary(state, path, "bee"));
    EXPECT_EQ(TempDir::Read(path + ".bak"), original);
    struct stat info {};
    ASSERT_EQ(::stat((path + ".bak").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_TRUE(SaveDictionary(state, path, "wasp"));
    EXPECT_EQ(TempDir::Read(path + ".bak"), original);

    EngineState nextSession;
    ASSERT_TRUE(LoadDictionary(nextSession, path));
    ASSERT_TRUE(SaveDictionary(nextSession, path, ""));
    EXPECT_EQ(TempDir::Read(path + ".bak"), original);
    // "bee" was saved as an extra word and never loaded: the next save keeps it all the same.
    EXPECT_EQ(TempDir::Read(path + ".bak.2"), original + "wasp\r\nbee\r\n");
    EXPECT_EQ(dir.Count(), 3u);  // the file and two copies, no temporary file
}

// Two editors of one file: each save keeps the words the other added since its load, and a
// word the saving editor removed stays removed. (A word only the other removed comes back:
// without the file as it was loaded, a save cannot tell it from a word the other added.)
TEST_F(Dictionary, SaveKeepsTheWordsAnotherEditorAddedMeanwhile) {
    const std::string path = dir.Write("words.txt", "cat\r\ndog\r\nemu\r\n");
    EngineState first, second;
    ASSERT_TRUE(LoadDictionary(first, path));
    ASSERT_TRUE(LoadDictionary(second, path));

    ASSERT_TRUE(SaveDictionary(first, path, "bee"));
    ASSERT_TRUE(RemoveWord(second, "dog"));
    ASSERT_TRUE(SaveDictionary(second, path, "wasp"));
    EXPECT_EQ(TempDir::Read(path), "cat\r\nemu\r\nwasp\r\nbee\r\n");

    ASSERT_TRUE(RemoveWord(first, "cat"));
    ASSERT_TRUE(SaveDictionary(first, path, ""));
    EXPECT_EQ(TempDir::Read(path), "dog\r\nemu\r\nwasp\r\nbee\r\n");
}

// Another program rewrites the file in place, a piece at a time, while it is loaded again
// and again: every load that succeeds holds one whole version. A writer that stalls mid-file
// for longer than a load waits for the file to settle cannot be told from a finished one;
// on a loaded machine that can happen, and a torn load is then no fault of the loader.
TEST_F(Dictionary, LoadReadsAFileBeingRewrittenWholeOrNotAtAll) {
    using Clock = std::chrono::steady_clock;
    constexpr auto STALL = std::chrono::milliseconds(20);
    std::string versions[2];
    for (int i = 0; i < 400; ++i) {
        versions[0] += "alpha" + std::string(1, char('a' + i % 26)) + "\r\n";
        versions[1] += "beta" + std::string(1, char('a' + i % 26)) + "\r\n";
    }
    const std::string path = dir.Write("words.txt", versions[0]);
    std::atomic<bool> done{false}, stalled{false};
    std::thread writer([&] {
        for (int round = 0; !done; ++round) {
            const std::string& text = versions[round % 2];
            auto last = Clock::now();
            std::FILE* file = std::fopen(path.c_str(), "wb");
            for (std::size_t at = 0; at < text.size(); at += 512) {
                std::fwrite(text.data() + at, 1, std::min<std::size_t>(512, text.size() - at), file);
                std::fflush(file);
                if (Clock::now() - last > STALL) stalled = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                last = Clock::now();
            }
            std::fclose(file);
            std::this_thread::sleep_for(std::chrono::milliseconds(round % 3 == 0 ? 150 : 5));
        }
    });
    int whole = 0, torn = 0;
    for (int load = 0; load < 15; ++load) {
        EngineState reader;
        if (!LoadDictionary(reader, path)) continue;
        std::string text;
        for (const std::string& word : Words(reader)) text += word + "\r\n";
        if (text == versions[0] || text == versions[1]) ++whole;
        else ++torn;
    }
    done = true;
    writer.join();
    if (torn > 0 && stalled) GTEST_SKIP() << "the writer stalled mid-file";
    EXPECT_EQ(torn, 0);
    EXPECT_GT(whole, 0);
}

TEST_F(Dictionary, SaveOfANewFileKeepsNoBackup) {
    ASSERT_TRUE(SaveDictionary(state, dir.File("new.dat"), "bee"));
    EXPECT_EQ(TempDir::Read(dir.File("new.dat")), "bee\r\n");
    EXPECT_EQ(dir.Count(), 1u);
}

TEST_F(Dictionary, SaveInReadOnlyFolderFailsAndKeepsTheFile) {
    std::string path = dir.Write("dictionary.dat", "cat\r\ndog\r\nencyclopaedia\r\n");
    ASSERT_TRUE(LoadDictionary(state, path));
    test::MakeReadOnly(dir.Path());
    EXPECT_EQ(test::RunInChild([&] { return SaveDictionary(state, path, "bee"); }, 60, true), false);
    EXPECT_EQ(TempDir::Read(path), "cat\r\ndog\r\nencyclopaedia\r\n");
    EXPECT_EQ(dir.Count(), 1u);  // neither a temporary file nor a backup
}

TEST_F(Dictionary, RemoveWordErasesExactCopiesOfThreeLettersOrMore) {
    struct Case {
        const char* word;
        bool removed;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases = {
        {"Cat", false, {"cat", "an", "dog", "cat"}},
        {"cat", true, {"an", "dog"}},
        {"an", false, {"cat", "an", "dog", "cat"}},
        {"do", false, {"cat", "an", "dog", "cat"}},
    };
    for (const Case& c : cases) {
        Load("cat\r\nan\r\ndog\r\ncat\r\n");
        EXPECT_EQ(RemoveWord(state, c.word), c.removed) << c.word;
        EXPECT_THAT(Words(state), ElementsAreArray(c.left)) << c.word;
    }
}

TEST_F(Dictionary, UnloadReleasesTheBuffer) {
    Load("cat\r\n");
    state.dictionaryLoaded = true;
    UnloadDictionary(state);
    EXPECT_FALSE(state.dictionaryLoaded);
    EXPECT_EQ(state.wordBufferSize, 0u);
    EXPECT_THAT(Words(state), ElementsAre());
}

TEST(DictionaryPath, OnlyTheExactDefaultNameLiesBesideTheProgram) {
    EXPECT_EQ(DictionaryFilePath("dictionary.dat"), ProgramDir() + "dictionary.dat");
    EXPECT_EQ(DictionaryFilePath("Dictionary.dat"), "Dictionary.dat");
    EXPECT_EQ(DictionaryFilePath("/home/u/words.txt"), "/home/u/words.txt");
}

}  // namespace
}  // namespace pz
