#pragma once
// The search loop behind MatchTemplate: the same answer as trying every candidate in
// row-major order with a per-pixel count, computed several candidates at a time by the
// widest kernel the build and the processor allow.
#include <cstdint>
#include <vector>

#include "imaging/pixel_view.h"
#include "imaging/template_search_data.h"

namespace pz {

// Every pixel pair of the candidate at (x, y), rows from the top, counting mismatches and
// giving up once they exceed budget. The literal rule; the fast search must agree with it.
template <class AreaView, class TemplateView>
bool CandidateFits(const AreaView& area, const TemplateView& tmpl, int32_t x, int32_t y,
                   int32_t tolerance, int32_t budget) {
    int32_t misses = 0;
    for (int32_t r = 0; r < tmpl.height; ++r)
        for (int32_t c = 0; c < tmpl.width; ++c)
            if (!WithinTolerance(area.At(x + c, y + r), tmpl.At(c, r), tolerance) && ++misses > budget)
                return false;
    return true;
}

// Top-left corner of the first candidate whose mismatches stay within budget. The kernel is
// the widest this processor runs unless a test names one.
bool SearchTemplate(const XrgbView& area, const XrgbView& tmpl, int32_t tolerance, int32_t budget,
                    Point& topLeft, FirstFitInRowFn kernel = nullptr);

struct SearchKernel {
    const char* name;
    FirstFitInRowFn firstFitInRow;
};
// The kernels built in that this processor runs, narrowest first: the last is the one used.
std::vector<SearchKernel> SearchKernels();

// The processor and the system both support AVX2 (the system saves the wide registers).
bool ProcessorHasAvx2();

}  // namespace pz
