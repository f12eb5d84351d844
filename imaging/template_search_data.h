#pragma once
// What the SIMD search kernels share with their caller. Plain data and declarations only, so
// that files compiled for other instruction sets share no inline code.
#include <cstddef>
#include <cstdint>

namespace pz {

struct SearchData {
    const uint32_t* area;
    std::ptrdiff_t areaStride;  // in pixels
    int32_t candidatesX;
    const uint32_t* tmpl;  // rows top-down, no padding
    int32_t tmplWidth;
    int32_t tmplHeight;
    uint32_t toleranceWord;  // the tolerance in each colour byte, 0xFF in the unused top byte
    int32_t budget;          // 0 or more
};

// The first candidate of row y whose mismatches stay within the budget: its x, or -1.
// scannedTo is the first x left for the caller: rows with fewer candidates than lanes.
using FirstFitInRowFn = int32_t (*)(const SearchData& search, int32_t y, int32_t& scannedTo);

// Defined for every processor; the SIMD ones only where the build is for x86-64.
int32_t FirstFitInRowScalar(const SearchData& search, int32_t y, int32_t& scannedTo);
int32_t FirstFitInRowSse2(const SearchData& search, int32_t y, int32_t& scannedTo);
int32_t FirstFitInRowAvx2(const SearchData& search, int32_t y, int32_t& scannedTo);

}  // namespace pz
