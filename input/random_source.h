#pragma once
// The session's one source of chance: click offsets and hold times draw from it. Seeded once
// per session, from the system unless a test fixes the seed, so that two steps never repeat
// each other's "random" clicks.
#include <cstdint>
#include <random>

namespace pz {

class RandomSource {
public:
    // Seeded from the system.
    RandomSource();
    explicit RandomSource(uint32_t seed);
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;

    // Uniform in 0 .. bound - 1; 0 when bound < 1.
    int32_t Below(int32_t bound);
    // A seed for a generator of its own (e.g. one another thread uses).
    uint32_t NextSeed();

private:
    std::mt19937 engine_;
};

}  // namespace pz
