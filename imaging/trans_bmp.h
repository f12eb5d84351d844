#pragma once
// A bitmap drawn with exact white (255, 255, 255) as its transparent colour: white pixels
// leave the destination as it was, every other pixel replaces it.
#include <cstdint>
#include <utility>

#include "imaging/capture.h"
#include "platform/bitmap.h"

namespace pz {

class CTransBmp {
public:
    CTransBmp() = default;
    explicit CTransBmp(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    void Attach(Bitmap bitmap) { bitmap_ = std::move(bitmap); }
    // The picture handed out, this one left null: its memory can take the next picture.
    Bitmap Detach() { return std::exchange(bitmap_, Bitmap()); }
    // The resource picture with that id; false (and empty) when there is none.
    bool LoadResource(uint16_t id);
    void Release() { bitmap_ = Bitmap(); }
    bool IsNull() const { return bitmap_.IsNull(); }
    BitmapExtent Size() const { return BitmapSize(bitmap_); }
    const Bitmap& Picture() const { return bitmap_; }

    // At the bitmap's own size with its top-left at (x, y); parts off the destination are
    // clipped.
    void DrawTransparent(Bitmap& destination, int32_t x, int32_t y) const;
    // Stretched to width x height by nearest-pixel sampling, so that a stretched pixel is
    // transparent exactly when the source pixel under it is white.
    void StretchDrawTransparent(Bitmap& destination, int32_t x, int32_t y, int32_t width,
                                int32_t height) const;

private:
    Bitmap bitmap_;
};

}  // namespace pz
