// Timings of the library's heaviest distribution functions.
#include <benchmark/benchmark.h>

#include "ormund.h"

namespace {

void BM_NcfLargeNc(benchmark::State &state) {
    const double nc = static_cast<double>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ncf(270, 5, 20, nc));
}
BENCHMARK(BM_NcfLargeNc)->Arg(10)->Arg(200)->Arg(1200)->Arg(2400);

void BM_NcchiLargeNc(benchmark::State &state) {
    const double nc = static_cast<double>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ncchi(9.49, 4, nc));
}
BENCHMARK(BM_NcchiLargeNc)->Arg(10)->Arg(500)->Arg(4000);

void BM_NcchiFarTail(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(ncgamma(1e9, 2, 1, 5e4));
}
BENCHMARK(BM_NcchiFarTail);

void BM_Nct(benchmark::State &state) {
    const double delta = static_cast<double>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(nct(delta + 1.0, 10, delta));
}
BENCHMARK(BM_Nct)->Arg(-6)->Arg(1)->Arg(3)->Arg(12)->Arg(40);

}  // namespace

BENCHMARK_MAIN();
