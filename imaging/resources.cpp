#include "imaging/resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "imaging/imaging_state.h"
#include "imaging/png_io.h"
#include "platform/file_ops.h"
#include "platform/user_files.h"
#include "settings/atomic_file.h"

namespace pz {

namespace {

namespace fs = std::filesystem;

// What the templates folder held for an id when it was last read: a changed time or size
// means the user replaced the file.
struct CachedPicture {
    FileStamp stamp;
    std::chrono::steady_clock::time_point checked;
    Bitmap picture;
};

Bitmap LoadBuiltIn(uint16_t id) {
    const auto all = EmbeddedResources();
    const auto it = std::lower_bound(all.begin(), all.end(), id,
                                     [](const EmbeddedResource& r, uint16_t v) { return r.id < v; });
    if (it == all.end() || it->id != id) return Bitmap();
    return ReadPngMemory(it->png, it->size);
}

Bitmap Load(uint16_t id, const fs::path& file, const FileStamp& stamp) {
    // An unreadable or oversized override falls back to the built-in picture rather than to
    // nothing.
    if (stamp.ok) {
        if (Bitmap picture = ReadPng(file.string(), nullptr, MAX_TEMPLATE_PIXELS); !picture.IsNull()) return picture;
    }
    return LoadBuiltIn(id);
}

}  // namespace

// Template searches ask for their picture on every reading: each is decoded once and kept
// until its file in templates/ appears, changes or goes. The pictures are the program's own
// resources, the same for every session, so one cache serves the process.
Bitmap LoadResourceBitmap(uint16_t id, std::chrono::milliseconds recheckAfter) {
    static std::mutex mutex;
    static std::map<uint16_t, CachedPicture> cache;
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(mutex);
        const auto it = cache.find(id);
        if (it != cache.end() && now - it->second.checked < recheckAfter) return it->second.picture;
    }
    const fs::path file = UserDataPath("templates/" + std::to_string(id) + ".png");
    const FileStamp stamp = StampOf(file.string());
    std::lock_guard lock(mutex);
    auto it = cache.find(id);
    if (it == cache.end() || !(it->second.stamp == stamp)) {
        it = cache.insert_or_assign(id, CachedPicture{stamp, now, Load(id, file, stamp)}).first;
    }
    it->second.checked = now;
    return it->second.picture;
}

Bitmap TemplatePicture(const ImagingState& imaging, uint16_t id) {
    return imaging.pictures ? imaging.pictures->Picture(id) : LoadResourceBitmap(id);
}

}  // namespace pz
