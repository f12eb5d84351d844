#pragma once
// The block search behind SearchTemplate, written once for any SIMD width: a block of
// candidates side by side, one template pixel at a time, each lane counting its own
// mismatches, until every lane is over the budget or the template is done. Each instruction
// set's source file instantiates it with its lane operations. The anonymous namespace is on
// purpose: every file keeps its own copy, compiled for its own instruction set, and the linker
// never swaps one for another.
#include <bit>
#include <cstdint>

#include "imaging/template_search_data.h"

namespace pz {

namespace {

template <class Ops>
int DeadLanes(const SearchData& s, int32_t x, int32_t y) {
    using Vec = typename Ops::Vec;
    const Vec tolerance = Ops::Broadcast(s.toleranceWord);
    const Vec budget = Ops::Broadcast(uint32_t(s.budget));
    Vec misses = Ops::Zero();
    int32_t k = 0;
    for (int32_t r = 0; r < s.tmplHeight; ++r) {
        const uint32_t* area = s.area + (y + r) * s.areaStride + x;
        const uint32_t* tmpl = s.tmpl + r * s.tmplWidth;
        for (int32_t c = 0; c < s.tmplWidth; ++c, ++k) {
            misses = Ops::AddMismatches(misses, Ops::Load(area + c), Ops::Broadcast(tmpl[c]), tolerance);
            if (k >= s.budget && Ops::OverMask(misses, budget) == Ops::ALL_LANES) return Ops::ALL_LANES;
        }
    }
    return Ops::OverMask(misses, budget);
}

template <class Ops>
int32_t FirstFitInRow(const SearchData& s, int32_t y, int32_t& scannedTo) {
    int32_t x = 0;
    for (; x + Ops::LANES <= s.candidatesX; x += Ops::LANES) {
        const int dead = DeadLanes<Ops>(s, x, y);
        if (dead != Ops::ALL_LANES) {
            scannedTo = x + Ops::LANES;
            return x + std::countr_zero(unsigned(~dead));
        }
    }
    // The last candidates, short of a whole block: a block ending at the last candidate, with
    // the lanes already tried counted as over.
    if (x < s.candidatesX && s.candidatesX >= Ops::LANES) {
        const int32_t last = s.candidatesX - Ops::LANES;
        const int dead = DeadLanes<Ops>(s, last, y) | ((1 << (x - last)) - 1);
        if (dead != Ops::ALL_LANES) {
            scannedTo = s.candidatesX;
            return last + std::countr_zero(unsigned(~dead));
        }
        x = s.candidatesX;
    }
    scannedTo = x;
    return -1;
}

}  // namespace
}  // namespace pz
