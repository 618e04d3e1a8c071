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

// Dialog inputs that end in a failure of the distribution function, and roots the stepping
// search of ncti leaves to bisection: each must answer within 0.1 s.
double slowDialogCase(int which) {
    char buf[40] = "                                      ";
    switch (which) {
    case 0: return Ncti(buf, 0.5, 5, 1e305);
    case 1: return Ncti(buf, 0.9, 10, 5000);
    case 2: return Ncchii(buf, 0.5, 5, 1e9);
    case 3: return Ncgammai(buf, 0.3, 2, 1, 1e10);
    case 4: return Ncti(buf, 1e-6, 1, 30);
    default: return Ncfinv(buf, 0.05, 1, 2, 100);
    }
}

void BM_slow_dialog_cases(benchmark::State &state) {
    const int which = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(slowDialogCase(which));
}
BENCHMARK(BM_slow_dialog_cases)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The slowest calls of a sweep of the non-centralities from 1e3 to 1e12 (and the largest that are
// still answered): quantiles whose distribution functions walk millions of Poisson terms per
// evaluation. Each must answer within 0.1 s.
double hugeNonCentrality(int which) {
    switch (which) {
    case 0: return ncti(1e-9, 1000, -1.41e5);
    case 1: return ncti(0.99, 1, 1.4e5);
    case 2: return ncti(1e-9, 1, 31.6228);
    case 3: return ncchii(1e-9, 5, 1.9e11);
    case 4: return ncgammai(1e-9, 2, 1, 9e10);
    case 5: return ncgammai(0.3, 2, 1, 1e10);
    case 6: return ncfinv(0.99, 2, 5, 1.9e10);
    case 7: return ncfinv(0.999999999, 1, 2, 1000);
    case 8: return ncbetainv(0.99, 50, 0.5, 3.16228e9);
    default: return ncti(0.5, 5, 1e5);
    }
}

void BM_huge_noncentrality(benchmark::State &state) {
    const int which = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(hugeNonCentrality(which));
}
BENCHMARK(BM_huge_noncentrality)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

// The dialogs' default problem, a small effect, and one that runs to the cap.
void BM_nsamps_t(benchmark::State &state) {
    const double es = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state) benchmark::DoNotOptimize(nsamps_t(es, 0.025, 0.8, 2, 3));
}
BENCHMARK(BM_nsamps_t)->Arg(100)->Arg(20)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
