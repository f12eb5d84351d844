#include "recog/run_length.h"

#include <algorithm>

#include "imaging/pixel_view.h"
#include "recog/glyph_templates.h"

namespace pz {

namespace {

// Ink shared by one row of each list; both pointers end past their row's closing 0.
int32_t RowOverlap(const int32_t*& a, const int32_t*& b) {
    int32_t overlap = 0;
    int32_t leftA = 0, leftB = 0;
    bool inkA = true, inkB = true;  // flipped to paper by the first run
    for (;;) {
        if (leftA == 0) {
            if (*a == 0) break;
            leftA = *a++;
            inkA = !inkA;
        }
        if (leftB == 0) {
            if (*b == 0) break;
            leftB = *b++;
            inkB = !inkB;
        }
        const int32_t n = std::min(leftA, leftB);
        if (inkA && inkB) overlap += n;
        leftA -= n;
        leftB -= n;
    }
    while (*a > 0) ++a;
    while (*b > 0) ++b;
    ++a;
    ++b;
    return overlap;
}

}  // namespace

GlyphDescription DescribeGlyph(const Bitmap& glyph, ColorRef paperColour) {
    const uint32_t paper = XrgbOf(paperColour);
    GlyphDescription description;
    description.reserve(std::size_t(glyph.Height()) * 6 + 1);
    for (int32_t y = 0; y < glyph.Height(); ++y) {
        const uint32_t* row = glyph.Row(y);
        bool ink = false;
        int32_t run = 0;
        for (int32_t x = 0; x < glyph.Width(); ++x) {
            const bool pixelInk = row[x] != paper;
            if (pixelInk != ink) {
                if (run > 0) description.push_back(run);  // no empty run: 0 closes a row
                run = 0;
                ink = pixelInk;
            }
            ++run;
        }
        description.push_back(run);
        description.push_back(0);
    }
    description.push_back(-1);
    return description;
}

int32_t InkOf(const int32_t* rows) {
    int32_t ink = 0;
    bool isInk = false;
    for (const int32_t* p = rows; *p >= 0; ++p) {
        if (*p == 0) {
            isInk = false;
            continue;
        }
        if (isInk) ink += *p;
        isInk = !isInk;
    }
    return ink;
}

std::vector<int32_t> InkFromRow(const GlyphDescription& glyph) {
    std::vector<int32_t> fromRow(1, 0);  // ink of each row; the row closed last opens a 0
    bool ink = false;
    for (const int32_t* p = glyph.data(); *p >= 0; ++p) {
        if (*p == 0) {
            fromRow.push_back(0);
            ink = false;
            continue;
        }
        if (ink) fromRow.back() += *p;
        ink = !ink;
    }
    for (std::size_t r = fromRow.size() - 1; r-- > 0;) fromRow[r] += fromRow[r + 1];
    return fromRow;
}

int32_t InkOverlap(const int32_t* glyphRows, const int32_t* templateRows,
                   const std::vector<int32_t>* glyphInkFromRow, int32_t needed) {
    int32_t overlap = 0;
    for (std::size_t row = 1; *glyphRows >= 0 && *templateRows >= 0; ++row) {
        overlap += RowOverlap(glyphRows, templateRows);
        if (glyphInkFromRow && overlap + (*glyphInkFromRow)[row] < needed) break;
    }
    return overlap;
}

int32_t OverlapScore(int32_t overlap, int32_t inkA, int32_t inkB) {
    const int32_t most = std::max(inkA, inkB);
    if (most == 0) return 0;
    return int32_t(float(overlap) / float(most) * 100.0f);
}

char TemplateCharacter(int32_t code) {
    if (code == TEMPLATE_CODE_ZERO) return '0';
    if (code >= -9) return char('0' - code);
    return char(-code);
}

}  // namespace pz
