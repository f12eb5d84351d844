#include "screen/board_motion.h"

#include <algorithm>
#include <utility>

namespace pz {

namespace {

bool SamePixels(const Bitmap& a, const Bitmap& b, const Rect& r) {
    const int32_t left = std::max(r.left, 0), right = std::min(r.right, a.Width() - 1);
    const int32_t top = std::max(r.top, 0), bottom = std::min(r.bottom, a.Height() - 1);
    for (int32_t y = top; y <= bottom; ++y) {
        if (!std::equal(a.Row(y) + left, a.Row(y) + right + 1, b.Row(y) + left)) return false;
    }
    return true;
}

}  // namespace

std::vector<bool> BoardMotion::Moving(Bitmap glyphs, uint32_t tick, const std::vector<Rect>& cells) {
    Promote(tick);
    std::vector<bool> moving(cells.size(), false);
    const Bitmap& before = reference_.glyphs;
    if (!before.IsNull() && before.Width() == glyphs.Width() && before.Height() == glyphs.Height()) {
        for (size_t i = 0; i < cells.size(); ++i) moving[i] = !SamePixels(before, glyphs, cells[i]);
    }
    Keep(std::move(glyphs), tick);
    return moving;
}

void BoardMotion::Record(Bitmap glyphs, uint32_t tick) {
    Promote(tick);
    Keep(std::move(glyphs), tick);
}

void BoardMotion::Keep(Bitmap glyphs, uint32_t tick) {
    if (!latest_.glyphs.IsNull()) spare_ = std::move(latest_.glyphs);
    latest_ = {std::move(glyphs), tick};
}

// The latest reading becomes the reference once it is old enough; a reading taken soon after
// another is compared with the one before.
void BoardMotion::Promote(uint32_t tick) {
    if (latest_.glyphs.IsNull() || tick - latest_.tick < MIN_GAP_MS) return;
    spare_ = std::move(reference_.glyphs);
    reference_ = std::exchange(latest_, Frame{});
}

}  // namespace pz
