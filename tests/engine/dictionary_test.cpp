#include "engine/dictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/program_dir.h"
#include "settings/temp_dir.h"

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

TEST_F(Dictionary, SaveWritesWordsOfTwoToTenLettersThenTheExtraWord) {
    std::string path = dir.Write("dictionary.dat", "cat\nencyclopaedia\na\nox\n");
    ASSERT_TRUE(LoadDictionary(state, path));
    ASSERT_TRUE(SaveDictionary(state, path, ""));
    EXPECT_EQ(TempDir::Read(path), "cat\r\nox\r\n");
    ASSERT_TRUE(SaveDictionary(state, path, "incomprehensibly"));
    EXPECT_EQ(TempDir::Read(path), "cat\r\nox\r\nincomprehensibly\r\n");
    ASSERT_TRUE(LoadDictionary(state, path));
    ASSERT_TRUE(SaveDictionary(state, path, ""));
    EXPECT_EQ(TempDir::Read(path), "cat\r\nox\r\n");
    EXPECT_EQ(dir.Count(), 1u);
}

TEST_F(Dictionary, SaveInReadOnlyFolderFailsAndKeepsTheFile) {
    std::string path = dir.Write("dictionary.dat", "cat\r\ndog\r\nencyclopaedia\r\n");
    ASSERT_TRUE(LoadDictionary(state, path));
    test::MakeReadOnly(dir.Path());
    EXPECT_EQ(test::RunWithoutRoot([&] { return SaveDictionary(state, path, "bee"); }), false);
    EXPECT_EQ(TempDir::Read(path), "cat\r\ndog\r\nencyclopaedia\r\n");
    EXPECT_EQ(dir.Count(), 1u);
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
