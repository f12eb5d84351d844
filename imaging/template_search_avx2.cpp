// Eight candidates at a time. Compiled with AVX2 enabled and called only when the processor
// has it; includes nothing but the kernel and the intrinsics (see template_search_kernel.h).
#include <immintrin.h>

#include "imaging/template_search_kernel.h"

namespace pz {

namespace {

struct Avx2 {
    using Vec = __m256i;
    static constexpr int LANES = 8;
    static constexpr int ALL_LANES = 0xFF;
    static Vec Zero() { return _mm256_setzero_si256(); }
    static Vec Broadcast(uint32_t v) { return _mm256_set1_epi32(int32_t(v)); }
    static Vec Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    // A lane whose pixel is off by more than the tolerance in some channel counts one more.
    static Vec AddMismatches(Vec misses, Vec a, Vec t, Vec tolerance) {
        const Vec diff = _mm256_or_si256(_mm256_subs_epu8(a, t), _mm256_subs_epu8(t, a));
        const Vec within = _mm256_cmpeq_epi32(_mm256_subs_epu8(diff, tolerance), Zero());
        return _mm256_add_epi32(misses, _mm256_add_epi32(within, _mm256_set1_epi32(1)));
    }
    static int OverMask(Vec misses, Vec budget) {
        return _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(misses, budget)));
    }
};

}  // namespace

int32_t FirstFitInRowAvx2(const SearchData& search, int32_t y, int32_t& scannedTo) {
    return FirstFitInRow<Avx2>(search, y, scannedTo);
}

}  // namespace pz
