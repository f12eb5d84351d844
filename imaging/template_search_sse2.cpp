// Four candidates at a time. SSE2 is part of every x86-64 processor, so this one needs no
// run-time check; includes nothing but the kernel and the intrinsics (see
// template_search_kernel.h).
#include <emmintrin.h>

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

}  // namespace

int32_t FirstFitInRowSse2(const SearchData& search, int32_t y, int32_t& scannedTo) {
    return FirstFitInRow<Sse2>(search, y, scannedTo);
}

}  // namespace pz
