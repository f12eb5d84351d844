#include "imaging/png_io.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "settings/atomic_file.h"

namespace pz {

namespace {


void SetError(std::string* error, const std::string& message) {
    if (error) *error = message;
}

// The simplified libpng interface does every conversion (palette, grey, 16-bit, interlace);
// BGRA in memory is exactly a Bitmap's 0x00RRGGBB word once the alpha byte is cleared.
Bitmap FinishRead(png_image& image, std::string* error, int64_t maxPixels) {
    if (int64_t(image.width) * image.height > maxPixels) {
        png_image_free(&image);
        SetError(error, "picture too large: " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                            " pixels, more than the " + std::to_string(maxPixels) + " accepted");
        return Bitmap();
    }
    image.format = PNG_FORMAT_BGRA;
    Bitmap out(int32_t(image.width), int32_t(image.height));
    if (out.IsNull() || !png_image_finish_read(&image, nullptr, out.Row(0), 0, nullptr)) {
        SetError(error, out.IsNull() ? "empty picture" : image.message);
        png_image_free(&image);
        return Bitmap();
    }
    for (int32_t y = 0; y < out.Height(); ++y) {
        uint32_t* row = out.Row(y);
        for (int32_t x = 0; x < out.Width(); ++x) row[x] &= 0x00FFFFFFu;
    }
    return out;
}

}  // namespace

// png_image_begin_read reads the header only; the size is checked before the pixels.
Bitmap ReadPngMemory(const uint8_t* data, std::size_t size, std::string* error, int64_t maxPixels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        SetError(error, image.message);
        png_image_free(&image);
        return Bitmap();
    }
    return FinishRead(image, error, maxPixels);
}

bool WritePng(const std::string& path, const Bitmap& bitmap, std::string* error) {
    if (bitmap.IsNull()) {
        SetError(error, "empty picture");
        return false;
    }
    std::vector<uint8_t> rgb(std::size_t(bitmap.Width()) * std::size_t(bitmap.Height()) * 3);
    uint8_t* p = rgb.data();
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            const uint32_t v = bitmap.Pixel(x, y);
            *p++ = uint8_t(v >> 16);
            *p++ = uint8_t(v >> 8);
            *p++ = uint8_t(v);
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = uint32_t(bitmap.Width());
    image.height = uint32_t(bitmap.Height());
    image.format = PNG_FORMAT_RGB;
    // Encoded in memory, then written by the one writer of replaced files.
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr)) {
        SetError(error, image.message);
        png_image_free(&image);
        return false;
    }
    std::string encoded(size, '\0');
    if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, rgb.data(), 0, nullptr)) {
        SetError(error, image.message);
        png_image_free(&image);
        return false;
    }
    encoded.resize(size);
    return ReplaceFileAtomically(path, encoded, error);
}

}  // namespace pz
