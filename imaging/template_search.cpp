#include "imaging/template_search.h"

#include <algorithm>
#include <vector>


namespace pz {

namespace {

uint32_t ToleranceWord(int32_t tolerance) {
    const uint32_t t = uint32_t(std::min(tolerance, 255));
    return 0xFF000000u | (t << 16) | (t << 8) | t;
}

}  // namespace

std::vector<SearchKernel> SearchKernels() {
    std::vector<SearchKernel> kernels{{"scalar", FirstFitInRowScalar}};
#ifdef PZ_X86_KERNELS
    kernels.push_back({"sse2", FirstFitInRowSse2});
    if (ProcessorHasAvx2()) kernels.push_back({"avx2", FirstFitInRowAvx2});
#endif
    return kernels;
}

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
    static const FirstFitInRowFn widest = SearchKernels().back().firstFitInRow;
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
