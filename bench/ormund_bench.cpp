// Timings of the library's heaviest distribution functions.
#include <benchmark/benchmark.h>

#include "ormund.h"

namespace {

void BM_NcfLargeNc(benchmark::State &state) {
    const double nc = static_cast<double>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ncf(270, 5, 20, nc));
}
BENCHMARK(BM_NcfLargeNc)->Arg(10)->Arg(200)->Arg(1200)->Arg(2400);

// The longest series from the Poisson mode: at the mean, just below the Poisson mean of 1e5 past
// which the sum is walked (some 6000 terms).
void BM_NcfLongestSeries(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(ncf(44445, 5, 20, 2e5));
}
BENCHMARK(BM_NcfLongestSeries);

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
// (38: the longest series from its first term, some 3800 terms.)
BENCHMARK(BM_Nct)->Arg(-6)->Arg(1)->Arg(3)->Arg(12)->Arg(38)->Arg(40);

// delta 1e5, summed around the peak of the weights: the bulk (t = delta), a lower tail near 1e-208
// (t = delta/10), the longest walks, an upper tail near 1e-286 through the reflection, and a
// lower tail that the bounds show to be 0.
void BM_NctHugeDelta(benchmark::State &state) {
    struct Case {
        double t, df, delta;
    };
    static const Case cases[] = {{1e5, 10, 1e5}, {1e4, 10, 1e5}, {-3e5, 1000, -1e5}, {1, 10, 1e5}};
    const Case &c = cases[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(nct(c.t, c.df, c.delta));
}
BENCHMARK(BM_NctHugeDelta)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// t and delta of opposite signs: the quadrature of the lower tail (2e-26 here).
void BM_NctOppositeTail(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(nct(-30, 1, 10));
}
BENCHMARK(BM_NctOppositeTail);

// nc far past the series from the mode: the fennick case (0 from the bounds), the bulk at nc 1e10
// (about the longest walk that needs a continued fraction), and 1e12 (refused before any term).
void BM_NcfHugeNc(benchmark::State &state) {
    struct Case {
        double f, df1, df2, nc;
    };
    static const Case cases[] = {{9.5520944959211533, 2, 3, 4e8}, {2e9, 5, 20, 1e10}, {2e11, 5, 20, 1e12}};
    const Case &c = cases[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(ncf(c.f, c.df1, c.df2, c.nc));
}
BENCHMARK(BM_NcfHugeNc)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// ncp from 1e6 to 1e11 at the mean, a lower tail 30 standard deviations out at 1e10, and 1e12.
void BM_NcchiHugeNc(benchmark::State &state) {
    struct Case {
        double x, df, nc;
    };
    static const Case cases[] = {
        {1e6 + 5, 5, 1e6}, {1e9 + 5, 5, 1e9}, {1e11 + 5, 5, 1e11}, {1e10 - 6e6, 5, 1e10}, {1e12, 5, 1e12}};
    const Case &c = cases[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(ncchi(c.x, c.df, c.nc));
}
BENCHMARK(BM_NcchiHugeNc)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The gamma distribution near the mean, its slowest inputs: a shape of 1e4 at its mean and just
// above it, where 100 terms of the series or steps of the fraction run before the uniform
// expansion answers, and shapes of 1e9 and 1e12, which the expansion answers at once (the series
// took about 0.1 ms and 1.2 ms there, and gave up at 1e12).
void BM_GammpNearTheMean(benchmark::State &state) {
    struct Case {
        double x, shape;
    };
    static const Case cases[] = {{1e4, 1e4}, {1e4 + 1, 1e4}, {1e9, 1e9 + 1}, {1e12, 1e12 + 1}};
    const Case &c = cases[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(gammp(c.x, c.shape, 1.0));
}
BENCHMARK(BM_GammpNearTheMean)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
