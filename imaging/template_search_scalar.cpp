// One candidate at a time in plain C++: the kernel of processors without the SIMD kernels
// (and the reference the tests hold the others to).
#include "imaging/template_search_kernel.h"

namespace pz {

namespace {

struct Scalar {
    using Vec = uint32_t;
    static constexpr int LANES = 1;
    static constexpr int ALL_LANES = 1;
    static Vec Zero() { return 0; }
    static Vec Broadcast(uint32_t v) { return v; }
    static Vec Load(const uint32_t* p) { return *p; }
    // One more mismatch when a byte is off by more than the tolerance's byte.
    static Vec AddMismatches(Vec misses, Vec a, Vec t, Vec tolerance) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int ab = int(a >> shift & 0xFF), tb = int(t >> shift & 0xFF);
            const int diff = ab > tb ? ab - tb : tb - ab;
            if (diff > int(tolerance >> shift & 0xFF)) return misses + 1;
        }
        return misses;
    }
    static int OverMask(Vec misses, Vec budget) { return misses > budget ? 1 : 0; }
};

}  // namespace

int32_t FirstFitInRowScalar(const SearchData& search, int32_t y, int32_t& scannedTo) {
    return FirstFitInRow<Scalar>(search, y, scannedTo);
}

}  // namespace pz
