#include "imaging/png_io.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/child_process.h"

namespace pz {
namespace {

namespace fs = std::filesystem;

class PngFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pz_png_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

    // Writes raw pixels in a libpng format of the test's choosing.
    std::string WriteFormat(const char* name, uint32_t format, int32_t w, int32_t h, const void* pixels,
                            const void* colormap = nullptr, uint32_t colours = 0) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = uint32_t(w);
        image.height = uint32_t(h);
        image.format = format;
        image.colormap_entries = colours;
        const std::string path = Path(name);
        EXPECT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, pixels, 0, colormap)) << image.message;
        return path;
    }

    fs::path dir_;
};

Bitmap Sample() {
    Bitmap b(3, 2);
    b.SetPixel(0, 0, Xrgb(255, 0, 0));
    b.SetPixel(1, 0, Xrgb(0, 255, 0));
    b.SetPixel(2, 1, Xrgb(1, 2, 3));
    return b;
}

TEST_F(PngFiles, WrittenPictureReadsBackEqual) {
    const std::string path = Path("a.png");
    ASSERT_TRUE(WritePng(path, Sample()));
    EXPECT_EQ(ReadPng(path), Sample());
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(PngFiles, GreyPaletteAndSixteenBitConvertToTrueColour) {
    const uint8_t grey[] = {0, 128, 255, 7};
    EXPECT_EQ(ReadPng(WriteFormat("g.png", PNG_FORMAT_GRAY, 2, 2, grey)).Pixel(1, 0), Xrgb(128, 128, 128));

    const uint8_t colormap[] = {10, 20, 30, 200, 100, 50};
    const uint8_t indices[] = {1, 0};
    const Bitmap palette =
        ReadPng(WriteFormat("p.png", PNG_FORMAT_RGB_COLORMAP, 2, 1, indices, colormap, 2));
    EXPECT_EQ(palette.Pixel(0, 0), Xrgb(200, 100, 50));
    EXPECT_EQ(palette.Pixel(1, 0), Xrgb(10, 20, 30));

    const uint16_t deep[] = {65535, 0, 0, 0, 0, 65535};  // linear 16-bit: red, blue
    const Bitmap wide = ReadPng(WriteFormat("d.png", PNG_FORMAT_LINEAR_RGB, 2, 1, deep));
    EXPECT_EQ(wide.Pixel(0, 0), Xrgb(255, 0, 0));
    EXPECT_EQ(wide.Pixel(1, 0), Xrgb(0, 0, 255));
}

TEST_F(PngFiles, BadFilesGiveTheNullBitmapAndAMessage) {
    const std::string good = Path("good.png");
    ASSERT_TRUE(WritePng(good, Sample()));
    std::ifstream in(good, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};

    const std::string truncated = Path("truncated.png");
    std::ofstream(truncated, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size() / 2));
    const std::string text = Path("text.png");
    std::ofstream(text) << "not a picture at all";

    for (const std::string& path : {truncated, text, Path("missing.png")}) {
        std::string error;
        EXPECT_TRUE(ReadPng(path, &error).IsNull()) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
    EXPECT_TRUE(ReadPngMemory(reinterpret_cast<const uint8_t*>(bytes.data()), 20).IsNull());
}

// The signature, a header claiming width x height, and a bogus data chunk.
std::string WriteHeaderOnly(const std::string& path, uint32_t width, uint32_t height) {
    FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // A first data chunk, so that a reader gets past the header and judges the size.
        const png_byte data[4] = {};
        png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), data, sizeof data);
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return path;
}

// A header claiming more pixels than an 8K screen (or a template's share, for templates) is
// refused from the header; a size within the limit goes on to the bogus data and fails there.
TEST_F(PngFiles, PictureLargerThanAScreenIsRefusedBeforeItIsDecoded) {
    const struct {
        uint32_t width, height;
        int64_t limit;
        bool tooLarge;
    } cases[] = {
        {20000, 20000, MAX_PICTURE_PIXELS, true},  {16384, 16384, MAX_PICTURE_PIXELS, true},
        {8192, 8192, MAX_PICTURE_PIXELS, true},    {40000, 1000, MAX_PICTURE_PIXELS, true},
        {7680, 4320, MAX_PICTURE_PIXELS, false},   {2000, 1000, MAX_TEMPLATE_PIXELS, true},
        {1024, 1024, MAX_TEMPLATE_PIXELS, false},
    };
    for (const auto& c : cases) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        std::string error;
        EXPECT_TRUE(ReadPng(WriteHeaderOnly(Path((size + ".png").c_str()), c.width, c.height), &error, c.limit).IsNull());
        EXPECT_EQ(error.rfind("picture too large: ", 0) == 0, c.tooLarge) << size << ": " << error;
    }
}

TEST_F(PngFiles, ZeroSizeHeaderIsRejected) {
    // libpng will not write a 0 x 0 header, so patch a 1 x 1 one and mend its checksum.
    const std::string path = WriteHeaderOnly(Path("zero.png"), 1, 1);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    unsigned char chunk[17];
    file.seekg(12);
    file.read(reinterpret_cast<char*>(chunk), 17);
    std::memset(chunk + 4, 0, 8);
    const uLong crc = crc32(0, chunk, 17);
    const unsigned char crcBytes[] = {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
    file.seekp(12);
    file.write(reinterpret_cast<const char*>(chunk), 17);
    file.write(reinterpret_cast<const char*>(crcBytes), 4);
    file.close();

    std::string error;
    EXPECT_TRUE(ReadPng(path, &error).IsNull());
    EXPECT_FALSE(error.empty());
}

TEST_F(PngFiles, FailedWriteKeepsTheOldFile) {
    const std::string path = Path("keep.png");
    ASSERT_TRUE(WritePng(path, Sample()));
    EXPECT_FALSE(WritePng(path, Bitmap()));
    EXPECT_FALSE(WritePng(Path("no/such/folder.png"), Sample()));
    EXPECT_EQ(ReadPng(path), Sample());
}

// A picture is replaced like every other file: through a link, keeping the permissions,
// and without touching a file of the user's that happens to be called "<name>.tmp".
TEST_F(PngFiles, WriteReplacesTheLinkedFileKeepsItsModeAndLeavesOtherFiles) {
    const std::string target = Path("real.png");
    ASSERT_TRUE(WritePng(target, Bitmap(1, 1)));
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    const std::string link = Path("link.png");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    std::ofstream(link + ".tmp") << "the user's";
    ASSERT_TRUE(WritePng(link, Sample()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadPng(target), Sample());
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    std::ifstream tmp(link + ".tmp");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(tmp), {}), "the user's");
}

TEST_F(PngFiles, FolderOrFifoReadsAsNoPictureWithAReason) {
    ASSERT_EQ(::mkfifo(Path("fifo.png").c_str(), 0644), 0);
    for (const std::string& path : {dir_.string(), Path("fifo.png")}) {
        // Apart: a reader that waited for the FIFO's writer would hang the test.
        auto refused = test::RunInChild(
            [&] {
                std::string error;
                return ReadPng(path, &error).IsNull() && !error.empty();
            },
            20);
        EXPECT_EQ(refused, true) << path;
    }
}

}  // namespace
}  // namespace pz
