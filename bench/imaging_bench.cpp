// Benchmarks of the imaging layer.
#include <benchmark/benchmark.h>
