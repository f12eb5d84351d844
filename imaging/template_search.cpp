#include "imaging/template_search.h"

#include <emmintrin.h>

#include <algorithm>
#include <vector>

namespace pz {

namespace {

constexpr int LANES = 4;
constexpr int ALL_LANES = (1 << LANES) - 1;

// Per-channel tolerance as a pixel word; the unused top byte always passes.
__m128i ToleranceVector(int32_t tolerance) {
    const uint32_t t = uint32_t(std::min(tolerance, 255));
    return _mm_set1_epi32(int32_t(0xFF000000u | (t << 16) | (t << 8) | t));
}

// All ones in each 32-bit lane whose pixel lies outside the tolerance in some channel.
inline __m128i Mismatches(__m128i a, __m128i t, __m128i tol) {
    const __m128i diff = _mm_or_si128(_mm_subs_epu8(a, t), _mm_subs_epu8(t, a));
    const __m128i over = _mm_subs_epu8(diff, tol);
    return _mm_xor_si128(_mm_cmpeq_epi32(over, _mm_setzero_si128()), _mm_set1_epi32(-1));
}

inline int Lanes(__m128i mask) { return _mm_movemask_ps(_mm_castsi128_ps(mask)); }

// One template pixel repeated across the lanes, ready to load.
struct alignas(16) Broadcast {
    uint32_t lanes[LANES];
};

struct Search {
    const XrgbView& area;
    const XrgbView& tmpl;
    std::vector<Broadcast> templatePixels;  // each template pixel, broadcast, in comparison order
    __m128i tolerance;
    __m128i budget;
    int32_t budgetValue;

    // Bit i set when candidate (x + i, y) exceeds the budget.
    int DeadLanes(int32_t x, int32_t y) const {
        __m128i misses = _mm_setzero_si128();
        int32_t k = 0;
        for (int32_t r = 0; r < tmpl.height; ++r) {
            const uint32_t* row = area.Row(y + r) + x;
            for (int32_t c = 0; c < tmpl.width; ++c, ++k) {
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + c));
                const __m128i t = _mm_load_si128(reinterpret_cast<const __m128i*>(&templatePixels[std::size_t(k)]));
                misses = _mm_sub_epi32(misses, Mismatches(a, t, tolerance));
                if (k >= budgetValue && Lanes(_mm_cmpgt_epi32(misses, budget)) == ALL_LANES)
                    return ALL_LANES;
            }
        }
        return Lanes(_mm_cmpgt_epi32(misses, budget));
    }
};

}  // namespace

bool SearchTemplate(const XrgbView& area, const XrgbView& tmpl, int32_t tolerance, int32_t budget,
                    Point& topLeft) {
    if (tmpl.width <= 0 || tmpl.height <= 0 || tmpl.width > area.width || tmpl.height > area.height)
        return false;
    // A negative budget behaves as 0: a candidate is given up only after a mismatch.
    budget = std::max(budget, 0);
    const int32_t candidatesX = area.width - tmpl.width + 1;
    const int32_t candidatesY = area.height - tmpl.height + 1;
    if (tolerance < 0) {
        // No pair can match, so only a budget as large as the template lets one through.
        if (int64_t(tmpl.width) * tmpl.height > budget) return false;
        topLeft = {0, 0};
        return true;
    }
    Search search{area, tmpl, {}, ToleranceVector(tolerance), _mm_set1_epi32(budget), budget};
    search.templatePixels.reserve(std::size_t(tmpl.width) * std::size_t(tmpl.height));
    for (int32_t r = 0; r < tmpl.height; ++r)
        for (int32_t c = 0; c < tmpl.width; ++c)
            {
            const uint32_t p = tmpl.At(c, r);
            search.templatePixels.push_back(Broadcast{{p, p, p, p}});
        }

    for (int32_t y = 0; y < candidatesY; ++y) {
        int32_t x = 0;
        // A block of lanes past the last candidate would read beyond the area: the rest go singly.
        for (; x + LANES <= candidatesX; x += LANES) {
            const int dead = search.DeadLanes(x, y);
            if (dead != ALL_LANES) {
                topLeft = {x + __builtin_ctz(unsigned(~dead)), y};
                return true;
            }
        }
        for (; x < candidatesX; ++x) {
            if (CandidateFits(area, tmpl, x, y, tolerance, budget)) {
                topLeft = {x, y};
                return true;
            }
        }
    }
    return false;
}

}  // namespace pz
