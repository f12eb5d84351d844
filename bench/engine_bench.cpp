// Benchmarks of the engine layer.
#include <benchmark/benchmark.h>
