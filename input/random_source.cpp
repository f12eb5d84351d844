#include "input/random_source.h"

namespace pz {

RandomSource::RandomSource() : engine_(std::random_device{}()) {}

RandomSource::RandomSource(uint32_t seed) : engine_(seed) {}

int32_t RandomSource::Below(int32_t bound) {
    if (bound < 1) return 0;
    return std::uniform_int_distribution<int32_t>(0, bound - 1)(engine_);
}

uint32_t RandomSource::NextSeed() { return uint32_t(engine_()); }

}  // namespace pz
