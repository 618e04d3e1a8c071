// The library's distribution functions on the same 1e5 typical inputs per function that
// tools/speed/side_by_side.R gives R's equivalents; that script runs this program and prints the
// ratio per function. Each input is a formula of its index i, so both sides make the same ones
// without sharing a file; change one side only together with the other.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ormund.h"

namespace {

constexpr int kInputs = 100000;

// The i-th probability, point fraction and parameters (i from 0): all in the ranges a user types.
double unit(int i) { return (i + 0.5) / kInputs; }
double probability(int i) { return 0.001 + 0.998 * unit(i); }
double df(int i) { return 1 + i % 50; }
double df2(int i) { return 5 + 3 * (i % 17); }
double shapeA(int i) { return 0.5 + 0.5 * (i % 20); }
double shapeB(int i) { return 0.5 + 0.5 * (i % 13); }
double nc(int i) { return 0.5 + i % 20; }
double delta(int i) { return 0.5 + 0.5 * (i % 10); }

template <typename Call>
void run(benchmark::State &state, Call call) {
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kInputs; ++i) sum += call(i);
        benchmark::DoNotOptimize(sum);
    }
}

#define SIDE_BY_SIDE(name, expression)                                       \
    void BM_##name(benchmark::State &state) {                                \
        run(state, [](int i) { return expression; });                        \
    }                                                                        \
    BENCHMARK(BM_##name)                                                     \
        ->Unit(benchmark::kMillisecond)                                      \
        ->Iterations(1)                                                      \
        ->Repetitions(3)                                                     \
        ->ComputeStatistics("min", [](const std::vector<double> &v) {       \
            return *std::min_element(v.begin(), v.end());                    \
        })                                                                   \
        ->ReportAggregatesOnly(true)

SIDE_BY_SIDE(pnorm, probnorm(-4.0 + 8.0 * unit(i)));
SIDE_BY_SIDE(qnorm, probnormi(probability(i)));
SIDE_BY_SIDE(pt, probt(-4.0 + 8.0 * unit(i), df(i)));
SIDE_BY_SIDE(qt, probti(probability(i), df(i)));
SIDE_BY_SIDE(pchisq, probchi(3.0 * df(i) * unit(i), df(i)));
SIDE_BY_SIDE(qchisq, probchii(probability(i), df(i)));
SIDE_BY_SIDE(pf, probf(4.0 * unit(i), df(i), df2(i)));
SIDE_BY_SIDE(qf, probfi(probability(i), df(i), df2(i)));
SIDE_BY_SIDE(pbeta, betai(shapeA(i), shapeB(i), unit(i)));
SIDE_BY_SIDE(qbeta, ncbetainv(probability(i), shapeA(i), shapeB(i), 0.0));
SIDE_BY_SIDE(pgamma, gammp(3.0 * shapeA(i) * unit(i), shapeA(i), 1.0));
SIDE_BY_SIDE(qgamma, ncgammai(probability(i), shapeA(i), 1.0, 0.0));
SIDE_BY_SIDE(pt_ncp, nct(-2.0 + 8.0 * unit(i), df(i), delta(i)));
SIDE_BY_SIDE(pchisq_ncp, ncchi(3.0 * (df(i) + nc(i)) * unit(i), df(i), nc(i)));
SIDE_BY_SIDE(pf_ncp, ncf(4.0 * unit(i), df(i), df2(i), nc(i)));

}  // namespace

BENCHMARK_MAIN();
