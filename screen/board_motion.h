#pragma once
// Falling tiles: a tile on its way down passes through the rectangles of other cells and can
// be read there, and the game takes no click on it until it has landed. A cell is trusted
// only when its text pixels are the same as in a reading taken a little earlier.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace pz {

class BoardMotion {
public:
    // Two readings closer together than this may show the same frame of the game's animation.
    static constexpr uint32_t MIN_GAP_MS = 60;

    // glyphs: the board picture with only its text pixels kept, taken at tick; cells: the
    // cells' rectangles in that picture. True for each cell whose text pixels changed since
    // the latest earlier reading at least MIN_GAP_MS old. Without such a reading (the first
    // one, or one of another size) nothing counts as moving.
    std::vector<bool> Moving(Bitmap glyphs, uint32_t tick, const std::vector<Rect>& cells);
    // Keeps a reading only to compare later ones with.
    void Record(Bitmap glyphs, uint32_t tick);
    // The memory of a reading given up, for the next one to be made in (or the null bitmap).
    Bitmap Spare() { return std::exchange(spare_, Bitmap()); }

private:
    void Promote(uint32_t tick);

    struct Frame {
        Bitmap glyphs;
        uint32_t tick = 0;
    };
    void Keep(Bitmap glyphs, uint32_t tick);

    Frame latest_;
    Frame reference_;
    Bitmap spare_;
};

}  // namespace pz
