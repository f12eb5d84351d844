// What the processor can run, asked with CPUID where the compiler offers it. Builds for
// other processors (or compilers without it) answer no, and the scalar kernel runs.
#include "imaging/template_search.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define PZ_CPUID_GNU 1
#elif defined(_M_X64) || defined(_M_IX86)
#include <immintrin.h>
#include <intrin.h>
#define PZ_CPUID_MSVC 1
#endif

namespace pz {

namespace {

constexpr unsigned LEAF1_ECX_OSXSAVE = 1u << 27;
constexpr unsigned LEAF1_ECX_AVX = 1u << 28;
constexpr unsigned LEAF7_EBX_AVX2 = 1u << 5;
// XCR0: the system saves the SSE and the AVX register state on a task switch.
constexpr unsigned XCR0_SSE_AVX = 0x6;

#if PZ_CPUID_GNU
bool Cpuid(unsigned leaf, unsigned regs[4]) {
    return __get_cpuid_count(leaf, 0, &regs[0], &regs[1], &regs[2], &regs[3]) != 0;
}
unsigned long long Xcr0() {
    unsigned lo = 0, hi = 0;
    // As an instruction, not _xgetbv: that one needs the whole file compiled with -mxsave.
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
    return (static_cast<unsigned long long>(hi) << 32) | lo;
}
#elif PZ_CPUID_MSVC
bool Cpuid(unsigned leaf, unsigned regs[4]) {
    int info[4] = {};
    __cpuid(info, 0);
    if (unsigned(info[0]) < leaf) return false;
    __cpuidex(info, int(leaf), 0);
    for (int i = 0; i < 4; ++i) regs[i] = unsigned(info[i]);
    return true;
}
unsigned long long Xcr0() { return _xgetbv(0); }
#endif

}  // namespace

bool ProcessorHasAvx2() {
#if PZ_CPUID_GNU || PZ_CPUID_MSVC
    unsigned regs[4] = {};
    if (!Cpuid(1, regs)) return false;
    if (!(regs[2] & LEAF1_ECX_OSXSAVE) || !(regs[2] & LEAF1_ECX_AVX)) return false;
    if ((Xcr0() & XCR0_SSE_AVX) != XCR0_SSE_AVX) return false;
    return Cpuid(7, regs) && (regs[1] & LEAF7_EBX_AVX2);
#else
    return false;
#endif
}

}  // namespace pz
