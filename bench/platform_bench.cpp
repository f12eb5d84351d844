// Benchmarks of the platform layer.
#include <benchmark/benchmark.h>
