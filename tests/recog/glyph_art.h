#pragma once
// Glyphs drawn as text: '#' is ink, anything else paper. They become bitmaps for the reader
// and run-length templates for the table, so a test shows the letter it is about.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace pz::test {

using Art = std::vector<std::string>;

inline Bitmap Draw(const Art& art, uint32_t ink, uint32_t paper) {
    Bitmap b(int32_t(art.empty() ? 0 : art[0].size()), int32_t(art.size()));
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x) b.SetPixel(x, y, art[std::size_t(y)][std::size_t(x)] == '#' ? ink : paper);
    return b;
}

// Rows of runs, paper first, each closed by 0, then the character code.
inline void AppendTemplate(std::vector<int32_t>& table, const Art& art, char character) {
    for (const std::string& row : art) {
        bool ink = false;
        int32_t run = 0;
        for (char c : row) {
            if ((c == '#') != ink) {
                if (run > 0) table.push_back(run);
                run = 0;
                ink = !ink;
            }
            ++run;
        }
        table.push_back(run);
        table.push_back(0);
    }
    table.push_back(-int32_t(character));
}

struct SetOfTemplates {
    int32_t id;
    std::vector<std::pair<Art, char>> templates;
};

inline std::vector<int32_t> Table(const std::vector<SetOfTemplates>& sets, int32_t threshold = 75) {
    std::vector<int32_t> table;
    for (const SetOfTemplates& set : sets) {
        table.insert(table.end(), {set.id, threshold, 0});
        for (const auto& [art, c] : set.templates) AppendTemplate(table, art, c);
        table.push_back(2000);
    }
    return table;
}

}  // namespace pz::test
