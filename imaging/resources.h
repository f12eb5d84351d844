#pragma once
// Bitmap resources by numeric id: resources/bitmaps/<id>.png, built into the program. A file
// templates/<id>.png next to the executable replaces the built-in picture, so a user can
// follow a change in the game's look without a new build.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/bitmap.h"

namespace pz {

struct EmbeddedResource {
    uint16_t id;
    const uint8_t* png;
    std::size_t size;
};

// How long the templates folder is trusted for an id before its file is looked at again: a
// reading asks for several templates, and a look at the file system for each costs more
// than the template search under some systems (Wine).
constexpr std::chrono::milliseconds TEMPLATE_RECHECK{1000};

// The null bitmap when neither the folder nor the built-in set has the id. Decoded once and
// kept until the file in the folder changes; a change is seen once the file was last looked
// at recheckAfter ago or longer.
Bitmap LoadResourceBitmap(uint16_t id, std::chrono::milliseconds recheckAfter = TEMPLATE_RECHECK);
// The built-in set, in id order.
std::span<const EmbeddedResource> EmbeddedResources();

// Where the template searches take their pictures from: a look (look/) answers by id.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual Bitmap Picture(uint16_t id) const = 0;
};

struct ImagingState;
// The look's picture when the state names a look, the resource otherwise.
Bitmap TemplatePicture(const ImagingState& imaging, uint16_t id);

}  // namespace pz
