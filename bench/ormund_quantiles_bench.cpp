// Timings of ormund's heaviest quantile and sample-size calls, for comparing changes.
#include <benchmark/benchmark.h>

#include "ormund.h"

namespace {

void BM_ncfinv(benchmark::State &state) {
    const double nc = static_cast<double>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ncfinv(0.95, 5, 20, nc));
}
BENCHMARK(BM_ncfinv)->Arg(0)->Arg(5)->Arg(100)->Arg(1200);

void BM_ncti(benchmark::State &state) {
    const double delta = static_cast<double>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ncti(0.95, 10, delta));
}
BENCHMARK(BM_ncti)->Arg(-6)->Arg(1)->Arg(2)->Arg(10)->Arg(40);

void BM_ncchii(benchmark::State &state) {
    const double nc = static_cast<double>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ncchii(0.95, 10, nc));
}
BENCHMARK(BM_ncchii)->Arg(0)->Arg(5)->Arg(100)->Arg(4000);

// The dialogs' default problem, a small effect, and one that runs to the cap.
void BM_nsamps_t(benchmark::State &state) {
    const double es = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state) benchmark::DoNotOptimize(nsamps_t(es, 0.025, 0.8, 2, 3));
}
BENCHMARK(BM_nsamps_t)->Arg(100)->Arg(20)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
