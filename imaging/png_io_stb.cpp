// PNG in and out through the stb header libraries, for builds without libpng (Windows).
// stb_image turns grey, palette and 16-bit pictures into 8-bit RGB, as png_io.cpp does.
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "imaging/png_io.h"
#include "settings/atomic_file.h"

namespace pz {

namespace {

constexpr int RGB = 3;

void SetError(std::string* error, const std::string& message) {
    if (error) *error = message;
}

// The size in the header, read by hand: stb_image refuses a huge picture with no reason
// to tell. A PNG starts with its signature and the IHDR chunk, width and height big-endian.
bool HeaderSize(const uint8_t* data, std::size_t size, int64_t& width, int64_t& height) {
    static const uint8_t START[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (size < 24 || std::memcmp(data, START, sizeof START) != 0) return false;
    auto bigEndian = [](const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; };
    width = bigEndian(data + 16);
    height = bigEndian(data + 20);
    return true;
}

std::string TooLarge(int64_t width, int64_t height, int64_t maxPixels) {
    return "picture too large: " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than the " +
           std::to_string(maxPixels) + " accepted";
}

std::string Reason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "not a PNG picture";
}

}  // namespace

Bitmap ReadPngMemory(const uint8_t* data, std::size_t size, std::string* error, int64_t maxPixels) {
    if (size > std::size_t(INT32_MAX)) {
        SetError(error, "file too large");
        return Bitmap();
    }
    // The header first, so that a huge picture is refused before it is decoded.
    int64_t headerWidth = 0, headerHeight = 0;
    if (HeaderSize(data, size, headerWidth, headerHeight) && headerWidth * headerHeight > maxPixels) {
        SetError(error, TooLarge(headerWidth, headerHeight, maxPixels));
        return Bitmap();
    }
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, int(size), &width, &height, &channels)) {
        SetError(error, Reason());
        return Bitmap();
    }
    if (int64_t(width) * height > maxPixels) {
        SetError(error, TooLarge(width, height, maxPixels));
        return Bitmap();
    }
    std::unique_ptr<stbi_uc, void (*)(void*)> rgb(
        stbi_load_from_memory(data, int(size), &width, &height, &channels, RGB), stbi_image_free);
    if (!rgb) {
        SetError(error, Reason());
        return Bitmap();
    }
    Bitmap out(width, height);
    if (out.IsNull()) {
        SetError(error, "empty picture");
        return Bitmap();
    }
    const stbi_uc* p = rgb.get();
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = out.Row(y);
        for (int32_t x = 0; x < width; ++x, p += RGB) row[x] = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    return out;
}

bool WritePng(const std::string& path, const Bitmap& bitmap, std::string* error) {
    if (bitmap.IsNull()) {
        SetError(error, "empty picture");
        return false;
    }
    std::vector<uint8_t> rgb(std::size_t(bitmap.Width()) * std::size_t(bitmap.Height()) * RGB);
    uint8_t* p = rgb.data();
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            const uint32_t v = bitmap.Pixel(x, y);
            *p++ = uint8_t(v >> 16);
            *p++ = uint8_t(v >> 8);
            *p++ = uint8_t(v);
        }
    }
    // Encoded in memory, then written by the one writer of replaced files.
    std::string encoded;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(size));
    };
    if (!stbi_write_png_to_func(append, &encoded, bitmap.Width(), bitmap.Height(), RGB, rgb.data(),
                                bitmap.Width() * RGB)) {
        SetError(error, "cannot encode the picture");
        return false;
    }
    return ReplaceFileAtomically(path, encoded, error);
}

}  // namespace pz
