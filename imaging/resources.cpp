#include "imaging/resources.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "imaging/png_io.h"
#include "platform/user_files.h"

namespace pz {

namespace {

Bitmap LoadOverride(uint16_t id) {
    const std::filesystem::path file = UserDataPath("templates/" + std::to_string(id) + ".png");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return Bitmap();
    return ReadPng(file.string());
}

}  // namespace

Bitmap LoadResourceBitmap(uint16_t id) {
    // An unreadable override falls back to the built-in picture rather than to nothing.
    if (Bitmap picture = LoadOverride(id); !picture.IsNull()) return picture;
    const auto all = EmbeddedResources();
    const auto it = std::lower_bound(all.begin(), all.end(), id,
                                     [](const EmbeddedResource& r, uint16_t v) { return r.id < v; });
    if (it == all.end() || it->id != id) return Bitmap();
    return ReadPngMemory(it->png, it->size);
}

}  // namespace pz
