#include "imaging/template_search.h"

#include <emmintrin.h>

#include <algorithm>
#include <vector>

#include "imaging/template_search_kernel.h"

namespace pz {

namespace {

struct Sse2 {
    using Vec = __m128i;
    static constexpr int LANES = 4;
    static constexpr int ALL_LANES = 0xF;
    static Vec Zero() { return _mm_setzero_si128(); }
    static Vec Broadcast(uint32_t v) { return _mm_set1_epi32(int32_t(v)); }
    static Vec Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    // A lane whose pixel is off by more than the tolerance in some channel counts one more.
    static Vec AddMismatches(Vec misses, Vec a, Vec t, Vec tolerance) {
        const Vec diff = _mm_or_si128(_mm_subs_epu8(a, t), _mm_subs_epu8(t, a));
        const Vec within = _mm_cmpeq_epi32(_mm_subs_epu8(diff, tolerance), Zero());
        return _mm_add_epi32(misses, _mm_add_epi32(within, _mm_set1_epi32(1)));
    }
    static int OverMask(Vec misses, Vec budget) {
        return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(misses, budget)));
    }
};

uint32_t ToleranceWord(int32_t tolerance) {
    const uint32_t t = uint32_t(std::min(tolerance, 255));
    return 0xFF000000u | (t << 16) | (t << 8) | t;
}

}  // namespace

int32_t FirstFitInRowSse2(const SearchData& search, int32_t y, int32_t& scannedTo) {
    return FirstFitInRow<Sse2>(search, y, scannedTo);
}

bool ProcessorHasAvx2() { return __builtin_cpu_supports("avx2"); }

bool SearchTemplate(const XrgbView& area, const XrgbView& tmpl, int32_t tolerance, int32_t budget,
                    Point& topLeft, FirstFitInRowFn kernel) {
    if (tmpl.width <= 0 || tmpl.height <= 0 || tmpl.width > area.width || tmpl.height > area.height)
        return false;
    // A negative budget behaves as 0: a candidate is given up only after a mismatch.
    budget = std::max(budget, 0);
    if (tolerance < 0) {
        // No pair can match, so only a budget as large as the template lets one through.
        if (int64_t(tmpl.width) * tmpl.height > budget) return false;
        topLeft = {0, 0};
        return true;
    }
    // Template rows must lie one after the other for the kernel.
    std::vector<uint32_t> pixels;
    pixels.reserve(std::size_t(tmpl.width) * std::size_t(tmpl.height));
    for (int32_t r = 0; r < tmpl.height; ++r) pixels.insert(pixels.end(), tmpl.Row(r), tmpl.Row(r) + tmpl.width);
    const SearchData search{area.pixels,   area.stride,  area.width - tmpl.width + 1, pixels.data(),
                            tmpl.width,    tmpl.height,  ToleranceWord(tolerance),    budget};
    static const FirstFitInRowFn widest = ProcessorHasAvx2() ? FirstFitInRowAvx2 : FirstFitInRowSse2;
    const FirstFitInRowFn firstFitInRow = kernel ? kernel : widest;

    for (int32_t y = 0; y + tmpl.height <= area.height; ++y) {
        int32_t x = 0;
        const int32_t fit = firstFitInRow(search, y, x);
        if (fit >= 0) {
            topLeft = {fit, y};
            return true;
        }
        // Rows narrower than a block of lanes go one candidate at a time.
        for (; x < search.candidatesX; ++x) {
            if (CandidateFits(area, tmpl, x, y, tolerance, budget)) {
                topLeft = {x, y};
                return true;
            }
        }
    }
    return false;
}

}  // namespace pz
