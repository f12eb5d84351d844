#include "platform/page_area.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace pz {

namespace {

constexpr int32_t MAX_FRAME = 8;          // the widest frame a browser draws around its page
constexpr int32_t MIN_CONTROL_ROWS = 10;  // tabs and the address field come first
constexpr int32_t MAX_LINE = 2;           // a separator line is one or two rows
constexpr int32_t MAX_BAR = 60;           // the tallest bar between the toolbar and the page
constexpr int32_t MAX_CHROME = 300;       // the browser's own rows never reach further down
constexpr int FLAT_PERCENT = 97;          // a row this much one colour is flat
constexpr int SHADE = 8;                  // per channel: closer shades are one colour

bool Near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > SHADE) return false;
    }
    return true;
}

struct RowLook {
    uint32_t colour = 0;  // what most of the row shows
    bool flat = false;
};

// Tries the colours at a quarter, the middle and three quarters of the row: one of them is
// the row's own colour when the row is flat.
RowLook LookOf(const Bitmap& b, int32_t y, int32_t left, int32_t right) {
    const uint32_t* row = b.Row(y);
    const int32_t width = right - left;
    RowLook best;
    int32_t bestCount = -1;
    for (int32_t x : {left + width / 4, left + width / 2, left + 3 * width / 4}) {
        const uint32_t colour = row[x] & 0xffffff;
        const auto count = std::count_if(row + left, row + right, [&](uint32_t p) { return Near(p, colour); });
        if (count > bestCount) {
            bestCount = int32_t(count);
            best.colour = colour;
        }
    }
    best.flat = int64_t(bestCount) * 100 >= int64_t(width) * FLAT_PERCENT;
    return best;
}

bool ColumnIsOneColour(const Bitmap& b, int32_t x) {
    const uint32_t colour = b.Pixel(x, MAX_FRAME);
    for (int32_t y = MAX_FRAME; y < b.Height() - MAX_FRAME; ++y) {
        if (b.Pixel(x, y) != colour) return false;
    }
    return true;
}

// The frame's width at the left (step 1) or the right (step -1).
int32_t FrameColumns(const Bitmap& b, bool fromRight) {
    int32_t n = 0;
    while (n < MAX_FRAME && ColumnIsOneColour(b, fromRight ? b.Width() - 1 - n : n)) ++n;
    return n;
}

// Rows at the bottom in the colour of the frame beside them.
int32_t FrameRows(const Bitmap& b, int32_t left, int32_t right) {
    if (left == 0) return 0;
    int32_t n = 0;
    for (; n < MAX_FRAME; ++n) {
        const int32_t y = b.Height() - 1 - n;
        const uint32_t frame = b.Pixel(left - 1, y);
        const uint32_t* row = b.Row(y);
        if (!std::all_of(row + left, row + right, [&](uint32_t p) { return p == frame; })) break;
    }
    return n;
}

// Where the separator line that starts at or after `from` ends (the row after it), or -1.
// A line is a run of at most two flat rows of one colour between rows of other colours.
int32_t LineEnd(const std::vector<RowLook>& rows, int32_t from, int32_t to) {
    for (int32_t y = std::max(from, 1); y < to; ++y) {
        if (!rows[y].flat) continue;
        int32_t end = y + 1;
        while (end < int32_t(rows.size()) && rows[end].flat && Near(rows[end].colour, rows[y].colour)) ++end;
        const bool newColour = !Near(rows[y - 1].colour, rows[y].colour);
        if (newColour && end - y <= MAX_LINE && end < int32_t(rows.size())) return end;
        y = end - 1;
    }
    return -1;
}

// Where a bar at the bottom (a find bar, a download bar) begins: the line over it, with the
// bar's controls below; `bottom` when there is none.
int32_t BarAtTheBottom(const std::vector<RowLook>& rows, int32_t top, int32_t bottom) {
    int32_t controls = 0;
    for (int32_t y = bottom - 1; y > std::max(top, bottom - MAX_BAR); --y) {
        if (!rows[y].flat) {
            ++controls;
            continue;
        }
        int32_t start = y;
        while (start > top && rows[start - 1].flat && Near(rows[start - 1].colour, rows[y].colour)) --start;
        const bool line = y - start + 1 <= MAX_LINE && !Near(rows[start - 1].colour, rows[y].colour) &&
                          y + 1 < bottom && !Near(rows[y + 1].colour, rows[y].colour);
        if (line && controls >= MIN_CONTROL_ROWS) return start;
        y = start;
    }
    return bottom;
}

}  // namespace

bool FindPageArea(const Bitmap& client, Rect& page) {
    if (client.Width() <= 4 * MAX_FRAME || client.Height() <= 4 * MAX_FRAME) return false;
    const int32_t left = FrameColumns(client, false);
    const int32_t right = client.Width() - FrameColumns(client, true);
    const int32_t bottom = client.Height() - FrameRows(client, left, right);
    std::vector<RowLook> rows(static_cast<std::size_t>(bottom));
    const int32_t scanned = std::min(bottom, MAX_CHROME + MAX_BAR + MAX_LINE + 1);
    for (int32_t y = 0; y < scanned; ++y) rows[y] = LookOf(client, y, left, right);
    for (int32_t y = std::max(scanned, bottom - MAX_BAR); y < bottom; ++y) rows[y] = LookOf(client, y, left, right);

    int32_t controls = 0, y = 0;
    while (y < scanned && controls < MIN_CONTROL_ROWS) controls += rows[y++].flat ? 0 : 1;
    int32_t top = LineEnd(rows, y, std::min(scanned, MAX_CHROME));
    if (top < 0) return false;
    // Bars below the toolbar close with a line of their own.
    for (int32_t next; (next = LineEnd(rows, top, std::min(scanned, top + MAX_BAR))) > 0;) top = next;
    if (top >= bottom) return false;
    page = Rect{left, top, right, BarAtTheBottom(rows, top, bottom)};
    return true;
}

}  // namespace pz
