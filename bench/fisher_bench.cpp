// Fisher's exact test of tables with margins of 1e5, 1e7 and the largest the dialog takes (every
// cell 1e9, margins 2e9). The sums walk outward from the mode, so the work grows like the square
// root of the margins: next to R's fisher.test on the same tables, which enumerates the whole
// support (about 0.1 s at 1e5 and 17 s at 1e7 on the machine these were first run on).
#include <benchmark/benchmark.h>

#include "kelvor/tests/fisher_exact.h"

namespace {

void Fisher(benchmark::State &state, double n11, double n12, double n21, double n22) {
    for (auto _ : state) {
        double left = 0.0, right = 0.0, two = 0.0;
        kelvor::fisherexact(n11, n12, n21, n22, left, right, two);
        benchmark::DoNotOptimize(two);
    }
}

void MarginsOf1e5(benchmark::State &state) { Fisher(state, 50123, 49877, 49877, 50123); }
BENCHMARK(MarginsOf1e5)->Unit(benchmark::kMicrosecond);

void MarginsOf1e7(benchmark::State &state) { Fisher(state, 5001000, 4999000, 4999000, 5001000); }
BENCHMARK(MarginsOf1e7)->Unit(benchmark::kMicrosecond);

void LargestAccepted(benchmark::State &state) { Fisher(state, 1e9, 1e9, 1e9, 1e9); }
BENCHMARK(LargestAccepted)->Unit(benchmark::kMicrosecond);

// A table far from independence: the observed table lies beyond the terms that count.
void LargestFarTail(benchmark::State &state) { Fisher(state, 1e9, 1, 1, 1e9); }
BENCHMARK(LargestFarTail)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
