// sablet's power computations and the console's key test. The benchmarks run as a console program
// over plain streams, so the engine's key tests go through the real run time.
#include "console/sablet/exact_test.h"
#include "console/sablet/power_designs.h"
#include "console/sablet/power_grid.h"
#include "console/sablet/sablet_io.h"
#include "platform/console/console.h"
#include "platform/console/runtime.h"
#include "platform/console/stdio_backend.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace sablet {
void keytest() { platform::console::KeyHit(); }
void say(const char *, ...) {}  // the ticker line would only clutter the report
void stoperror(const char *message) {
    std::fprintf(stderr, "stop: %s\n", message);
    std::abort();
}
}  // namespace sablet

using namespace sablet;

namespace {

fourfold table(float n11, float n12, float n21, float n22) {
    fourfold t;
    t.n11 = n11, t.n12 = n12, t.n21 = n21, t.n22 = n22;
    filltotals(t);
    return t;
}

// A table of total n with rows and columns split 50/50 and some association.
fourfold tableOf(int n) {
    float q = static_cast<float>(n) / 10.0f;
    return table(3 * q, 2 * q, 2 * q, 3 * q);
}

struct Setup {
    fvec test = allocvec(kVectorCount), xs = allocvec(kVectorCount), prob = allocvec(kVectorCount);
    fvec w = allocvec(kVectorCount), power = allocvec(kVectorCount), cpr = allocvec(kVectorCount);
    fvec p1 = allocvec(kVectorCount), p2 = allocvec(kVectorCount);
    int last = 0, nlambda = 0;
    fourfold t;
    explicit Setup(int n) : t(tableOf(n)) {
        maketest(t, test, xs, prob, last, 2, 0.05f);
        makegrid(t, w, cpr, p1, p2, nlambda);
    }
};

// Both margins fixed: the observed test reused at all 25 points.
void BM_IndependenceDesign(benchmark::State &state) {
    Setup s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        powerindep(s.t, s.xs, s.test, s.last, s.cpr, s.nlambda, s.power);
        benchmark::DoNotOptimize(s.power.data());
    }
}
BENCHMARK(BM_IndependenceDesign)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// Rows fixed: n + 1 tests, each built once and summed over the 25 points.
void BM_ComparativeDesign(benchmark::State &state) {
    Setup s(static_cast<int>(state.range(0)));
    WorkVectors wv;
    for (auto _ : state) {
        fourfold work = s.t;
        powercomp(s.t, work, s.w, s.nlambda, 2, 0.05f, wv, s.power);
        benchmark::DoNotOptimize(s.power.data());
    }
}
BENCHMARK(BM_ComparativeDesign)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Only n fixed: a test for every pair of row and column totals, (n + 1)^2 in all, each built once
// (n 200 took 11.7 s and n 500 132 s while they were built again for each of the 25 points).
void BM_DoubleDichotomyDesign(benchmark::State &state) {
    Setup s(static_cast<int>(state.range(0)));
    WorkVectors wv;
    for (auto _ : state) {
        fourfold work = s.t;
        powerdouble(s.t, work, s.w, s.nlambda, 2, 0.05f, wv, s.power);
        benchmark::DoNotOptimize(s.power.data());
    }
}
BENCHMARK(BM_DoubleDichotomyDesign)->Arg(200)->Arg(500)->Unit(benchmark::kSecond)->Iterations(1);

void BM_KeyTest(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(platform::console::KeyHit());
}
BENCHMARK(BM_KeyTest);

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    platform::console::detail::StdioBackend streams;
    auto outcome = platform::console::detail::RunProgram(streams, [] {
        benchmark::RunSpecifiedBenchmarks();
        return 0;
    });
    benchmark::Shutdown();
    return outcome.code;
}
