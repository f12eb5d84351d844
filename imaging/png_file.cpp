// Reading a PNG file, whichever library decodes it (png_io.cpp or png_io_stb.cpp).
#include "imaging/png_io.h"
#include "settings/atomic_file.h"

namespace pz {

namespace {

// No picture we accept comes near this compressed; a larger file is refused unread.
constexpr std::uint64_t MAX_PNG_FILE_BYTES = std::uint64_t{1} << 30;

}  // namespace

// Through the one file reader, which refuses directories and never waits on a FIFO.
Bitmap ReadPng(const std::string& path, std::string* error, int64_t maxPixels) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error, MAX_PNG_FILE_BYTES)) return Bitmap();
    return ReadPngMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error, maxPixels);
}

}  // namespace pz
