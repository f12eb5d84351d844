#pragma once
// Bitmap resources by numeric id: resources/bitmaps/<id>.png, built into the program. A file
// templates/<id>.png next to the executable replaces the built-in picture, so a user can
// follow a change in the game's look without a new build.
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

// The null bitmap when neither the folder nor the built-in set has the id. Decoded once and
// kept until the file in the folder changes.
Bitmap LoadResourceBitmap(uint16_t id);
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
