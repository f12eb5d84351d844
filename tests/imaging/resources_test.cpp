#include "imaging/resources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "imaging/png_io.h"
#include "imaging/template_match.h"
#include "tests/imaging/test_pictures.h"

namespace pz {
namespace {

namespace fs = std::filesystem;

// The files are looked at on every call, as they are once the re-check interval is over.
constexpr std::chrono::milliseconds LOOK_AGAIN{0};

// CTest runs these cases as separate processes at the same time, all sharing the one templates/
// folder next to the test binary: the folder stays, and each case writes an id of its own, one no
// resource uses.
class TemplatesFolder : public ::testing::Test {
protected:
    void Use(uint16_t spareId) {
        folder_ = fs::read_symlink("/proc/self/exe").parent_path() / "templates";
        fs::create_directories(folder_);
        file_ = folder_ / (std::to_string(spareId) + ".png");
    }
    void TearDown() override {
        if (!file_.empty()) fs::remove(file_);
    }
    fs::path folder_, file_;
};

TEST_F(TemplatesFolder, FileNextToTheProgramProvidesTheId) {
    constexpr uint16_t SPARE_ID = 65001;
    Use(SPARE_ID);
    EXPECT_TRUE(LoadResourceBitmap(SPARE_ID).IsNull());
    ASSERT_TRUE(WritePng(file_.string(), test::Numbered(3, 2)));
    EXPECT_EQ(LoadResourceBitmap(SPARE_ID, LOOK_AGAIN), test::Numbered(3, 2));
}

TEST_F(TemplatesFolder, UnreadableFileCountsAsMissing) {
    constexpr uint16_t SPARE_ID = 65002;
    Use(SPARE_ID);
    std::ofstream(file_) << "garbage";
    EXPECT_TRUE(LoadResourceBitmap(SPARE_ID).IsNull());
}

// A template is decoded once: bytes changed behind an unchanged time and size are not seen,
// while a file written anew is, and so is its removal, once the re-check interval is over.
TEST_F(TemplatesFolder, FileIsDecodedOnceAndReadAgainWhenItChanges) {
    constexpr uint16_t SPARE_ID = 65003;
    Use(SPARE_ID);
    ASSERT_TRUE(WritePng(file_.string(), test::Numbered(3, 2)));
    ASSERT_EQ(LoadResourceBitmap(SPARE_ID, LOOK_AGAIN), test::Numbered(3, 2));
    const auto written = fs::last_write_time(file_);
    const auto size = fs::file_size(file_);
    std::ofstream(file_, std::ios::binary) << std::string(size, 'x');
    fs::last_write_time(file_, written);
    EXPECT_EQ(LoadResourceBitmap(SPARE_ID, LOOK_AGAIN), test::Numbered(3, 2)) << "decoded again";

    ASSERT_TRUE(WritePng(file_.string(), test::Numbered(4, 5)));
    EXPECT_EQ(LoadResourceBitmap(SPARE_ID, std::chrono::hours(1)), test::Numbered(3, 2)) << "looked at too soon";
    EXPECT_EQ(LoadResourceBitmap(SPARE_ID, LOOK_AGAIN), test::Numbered(4, 5));
    fs::remove(file_);
    EXPECT_TRUE(LoadResourceBitmap(SPARE_ID, LOOK_AGAIN).IsNull());
}

TEST_F(TemplatesFolder, OversizedFileGivesWayToTheBuiltInPicture) {
    const uint16_t builtIn = EmbeddedResources().front().id;
    Use(builtIn);
    ASSERT_TRUE(WritePng(file_.string(), Bitmap(2048, 1024)));
    const Bitmap loaded = LoadResourceBitmap(builtIn, LOOK_AGAIN);
    EXPECT_EQ(loaded, ReadPngMemory(EmbeddedResources().front().png, EmbeddedResources().front().size));
}

TEST(Resources, BuiltInSetIsSortedAndEveryEntryDecodes) {
    const auto all = EmbeddedResources();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(all[i - 1].id, all[i].id);
        }
        EXPECT_FALSE(ReadPngMemory(all[i].png, all[i].size).IsNull()) << all[i].id;
        EXPECT_FALSE(LoadResourceBitmap(all[i].id).IsNull()) << all[i].id;
    }
}

TEST(Resources, MissingIdIsNeverFound) {
    constexpr uint16_t SPARE_ID = 65500;
    Point found{-2, -2};
    ImagingState state;
    const ImagingContext imaging{nullptr, state};
    EXPECT_FALSE(FindTemplate(imaging, 0, SPARE_ID, found, Rect{0, 0, 10, 10}));
    EXPECT_FALSE(FindTemplateApprox(imaging, 0, SPARE_ID, found, Rect{0, 0, 10, 10}, 50));
    EXPECT_EQ(found, (Point{-2, -2}));
}

}  // namespace
}  // namespace pz
